# Runs lupdate over the sources into a copy of a translation file and fails when a text of the
# sources has no translation there (new or changed in the code, type="unfinished") or a
# translation has lost its text (type="vanished"), so that no window shows a text untranslated.
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_FILE=... -DWORK_DIR=... -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${name})
configure_file(${TS_FILE} ${copy} COPYONLY)
execute_process(
    COMMAND ${LUPDATE} -locations none model protocol ui dialogs -ts ${copy}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(STRINGS ${copy} unfinished REGEX "type=\"(unfinished|vanished|obsolete)\"")
if(unfinished)
    file(STRINGS ${copy} lines)
    message(FATAL_ERROR "${name}: texts without a translation, or translations without a text "
                        "(lupdate ${name}, then translate them):\n${output}")
endif()
message(STATUS "${output}")
