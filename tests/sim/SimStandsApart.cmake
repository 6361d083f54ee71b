# The simulated bus is the modules' side of the line: it builds and checks its frames with code
# of its own, so that a fault in the program's frame code cannot pass an end-to-end test by
# agreement. Fails when a file of sim/ includes anything of the program's protocol or port code.
file(GLOB sources "${SIM_DIR}/*.h" "${SIM_DIR}/*.cpp")
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](protocol|serial|cli|ui)/")
    foreach(line IN LISTS lines)
        list(APPEND found "${source}: ${line}")
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" text)
    message(FATAL_ERROR "the simulator shares the program's code:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of sim/ include nothing of protocol/, serial/, cli/ or ui/")
