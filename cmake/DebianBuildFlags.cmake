# Debian's compiler and linker flags, from dpkg-buildflags where it is installed, so that the
# programs the package ships are hardened as Debian's own are: stack protector, _FORTIFY_SOURCE,
# format-security, read-only relocations and immediate binding (-z relro -z now), stack clash
# and control-flow protection, and
# -ffile-prefix-map, which keeps the build's folders out of the binaries.
#
# Every build of a non-Debug type takes them, the test run's too, so that what is tested is what
# is shipped. A Debug build (the sanitizer tree) does not: _FORTIFY_SOURCE needs optimisation,
# and the sanitizers bring checks of their own.

find_program(TARVEX_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(TARVEX_DPKG_BUILDFLAGS_PROGRAM AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug"
   AND NOT TARVEX_SANITIZE AND NOT TARVEX_FUZZ)
    set(tarvex_dpkg_buildflags_default ON)
else()
    set(tarvex_dpkg_buildflags_default OFF)
endif()
option(TARVEX_DPKG_BUILDFLAGS "Build with the flags of dpkg-buildflags (hardening=+all)"
       ${tarvex_dpkg_buildflags_default})

if(TARVEX_DPKG_BUILDFLAGS)
    if(NOT TARVEX_DPKG_BUILDFLAGS_PROGRAM)
        message(FATAL_ERROR "TARVEX_DPKG_BUILDFLAGS needs dpkg-buildflags (Debian: dpkg-dev)")
    endif()
    # hardening=+all adds immediate binding (-z now), which Debian 12 leaves out by default.
    # Run from the source folder, whose path -ffile-prefix-map then maps to ".".
    function(_tarvex_dpkg_flags name out)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${TARVEX_DPKG_BUILDFLAGS_PROGRAM} --get ${name}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
        endif()
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # The package strips every program, and the build type chooses the optimisation: -g
        # would only make the build slower and its trees larger.
        list(REMOVE_ITEM flags -g)
        list(JOIN flags " " flags)
        set(${out} "${flags}" PARENT_SCOPE)
    endfunction()
    _tarvex_dpkg_flags(CPPFLAGS tarvex_cppflags)
    _tarvex_dpkg_flags(CXXFLAGS tarvex_cxxflags)
    _tarvex_dpkg_flags(LDFLAGS tarvex_ldflags)
    # Debian 12's dpkg does not add the stack clash and control-flow protections yet (later
    # ones do), while its hardening-check asks for both: added where the compiler takes them.
    include(CheckCXXCompilerFlag)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "tarvex_has${flag}" have_flag)
        check_cxx_compiler_flag(${flag} ${have_flag})
        if(${have_flag})
            string(APPEND tarvex_cxxflags " ${flag}")
        endif()
    endforeach()
    # A build folder outside the source folder is mapped too: moc writes its sources there.
    string(APPEND CMAKE_CXX_FLAGS
           " ${tarvex_cppflags} ${tarvex_cxxflags} -ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
    if(CMAKE_C_COMPILER_LOADED)
        _tarvex_dpkg_flags(CFLAGS tarvex_cflags)
        string(APPEND CMAKE_C_FLAGS " ${tarvex_cppflags} ${tarvex_cflags}")
    endif()
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${tarvex_ldflags}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${tarvex_ldflags}")
    string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${tarvex_ldflags}")
endif()
