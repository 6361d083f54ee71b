# Precompiled Qt headers, shared by kind.
#
# Almost every source parses the same Qt headers, and the tests parse all of QtTest and QtCore
# on top: on a small machine that parsing is most of the build. Four header images are
# compiled once per build tree, for the targets with and without QtWidgets, each with and
# without QtTest (the program must not see the test library's inline code), and every C++
# target of the project reuses the image of its kind. An image of GCC is large (130 to 260 MB),
# so there are only these four: with an image per test folder a build tree grew by gigabytes.
#
# GCC uses an image only where every macro that the headers test is defined as when the image
# was made, and -Werror=invalid-pch turns a mismatch into a build error instead of a silent
# slow build. Qt's test library compiles its test's source and build folder names into every
# test; the tests find no data files by those folders, so the names are dropped and all tests
# share the image of their kind.
#
# GCC only: clang's images work differently, and the fuzz build is built with clang.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(tarvex_pch_default ON)
else()
    set(tarvex_pch_default OFF)
endif()
option(TARVEX_PCH "Precompile the Qt headers that every target parses (GCC)" ${tarvex_pch_default})

if(TARVEX_PCH)
    get_target_property(tarvex_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER tarvex_test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS
                                               "${tarvex_test_definitions}")
endif()

set(TARVEX_CORE_HEADERS <QtCore>)
set(TARVEX_WIDGETS_HEADERS
    ${TARVEX_CORE_HEADERS}
    <QAction>
    <QApplication>
    <QComboBox>
    <QHBoxLayout>
    <QKeyEvent>
    <QLabel>
    <QLineEdit>
    <QMenu>
    <QMessageBox>
    <QPushButton>
    <QTabBar>
    <QTableView>
    <QVBoxLayout>
    <QWidget>)

# The image targets: a static library of one empty source each. An image is used only where
# every macro it was made with is defined alike, so it is made with the macros that all its
# users share: those of the Qt libraries it is linked to. QtTest's folder comes without the
# test library's macros, which only the tests have (and no header tests).
function(_tarvex_header_image name)
    set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// The precompiled header image is this target's only output.\n")
    endif()
    add_library(${name} STATIC ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_include_directories(${name} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()

# Whether a target links one of LIBRARIES, directly or through the project's own targets.
function(_tarvex_links target out)
    set(found OFF)
    set(queue ${target})
    set(seen)
    while(queue AND NOT found)
        list(POP_FRONT queue current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            if(link IN_LIST ARGN)
                set(found ON)
            endif()
        endforeach()
        list(APPEND queue ${links})
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_tarvex_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _tarvex_targets_below(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level list file, when every target exists.
function(tarvex_share_precompiled_headers)
    if(NOT TARVEX_PCH)
        return()
    endif()
    _tarvex_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(kind core widgets)
        string(TOUPPER ${kind} upper)
        set(qt Qt6::Core)
        if(kind STREQUAL "widgets")
            set(qt Qt6::Widgets)
        endif()
        _tarvex_header_image(tarvex_headers_${kind} ${qt})
        target_precompile_headers(tarvex_headers_${kind} PRIVATE ${TARVEX_${upper}_HEADERS})
        _tarvex_header_image(tarvex_headers_test_${kind} ${qt})
        target_precompile_headers(tarvex_headers_test_${kind} PRIVATE
                                  ${TARVEX_${upper}_HEADERS} <QtTest>)
    endforeach()
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        if(NOT sources)
            continue()
        endif()
        _tarvex_links(${target} widgets Qt6::Widgets)
        _tarvex_links(${target} gui Qt6::Gui)
        _tarvex_links(${target} core Qt6::Core)
        _tarvex_links(${target} test Qt6::Test)
        if(widgets)
            set(kind widgets)
        elseif(gui OR NOT core)
            # No image's macros are this target's.
            continue()
        else()
            set(kind core)
        endif()
        if(test)
            set(image tarvex_headers_test_${kind})
            # QtTest's header adds its network helpers where QtNetwork is linked, which the image
            # was made without; the tests that talk to sockets need none of them.
            target_compile_options(${target} PRIVATE -UQT_NETWORK_LIB)
        else()
            set(image tarvex_headers_${kind})
        endif()
        target_precompile_headers(${target} REUSE_FROM ${image})
        target_compile_options(${target} PRIVATE -Werror=invalid-pch)
    endforeach()
endfunction()
