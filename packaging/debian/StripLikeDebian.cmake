# Run by CPack on the staged files before it packs them: every ELF file is stripped as dh_strip
# strips a program, its symbols and the .comment and .note sections (the compiler's name and
# version), which differ from one builder to the next and are of no use at run time.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(
        COMMAND "${CPACK_TARVEX_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed on ${file}")
    endif()
endforeach()
