# What gets installed, and the packages CPack makes of it: a Debian package
# on Linux, a zip on Windows.

set(MOTOR460_MAINTAINER "The motor460 maintainers <maintainers@motor460.invalid>"
    CACHE STRING "Maintainer named in the packages")
set(MOTOR460_COPYRIGHT "2026 the motor460 authors")

# The changelog names the version too; it must be the project's.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^motor460 \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()

if(WIN32)
    # A zip unpacks into one folder: the program beside its licence and notes,
    # as text files with Windows line ends.
    set(windows_texts ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
    add_custom_command(
        OUTPUT ${windows_texts}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DOUTPUT_DIR=${CMAKE_CURRENT_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/windows_texts.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/manual.md ${PROJECT_SOURCE_DIR}/LICENSE
                ${PROJECT_SOURCE_DIR}/cmake/windows_texts.cmake
        VERBATIM)
    add_custom_target(motor460_texts ALL DEPENDS ${windows_texts})
    install(TARGETS motor460 RUNTIME DESTINATION .)
    install(FILES ${windows_texts} DESTINATION .)
else()
    include(GNUInstallDirs)
    set(man_page ${CMAKE_CURRENT_BINARY_DIR}/motor460.1.gz)
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    set(manual ${CMAKE_CURRENT_BINARY_DIR}/manual.md.gz)
    # -n keeps names and times out of the archives, so the same sources give
    # the same package.
    foreach(pair "motor460.1;${man_page}" "packaging/changelog;${changelog}"
            "docs/manual.md;${manual}")
        list(GET pair 0 source)
        list(GET pair 1 target)
        add_custom_command(
            OUTPUT ${target}
            COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/${source} ${target}
            DEPENDS ${PROJECT_SOURCE_DIR}/${source}
            VERBATIM)
    endforeach()
    add_custom_target(motor460_docs ALL DEPENDS ${man_page} ${changelog} ${manual})

    # The licence text once, in LICENSE; the copyright file indents it as
    # Debian's format asks (a blank line becomes " .").
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
    list(FILTER license_lines EXCLUDE REGEX "^(MIT License|Copyright .*)$")
    set(MOTOR460_LICENSE_TEXT "")
    set(leading TRUE)
    foreach(line IN LISTS license_lines)
        if(line STREQUAL "")
            if(NOT leading)
                string(APPEND MOTOR460_LICENSE_TEXT " .\n")
            endif()
        else()
            set(leading FALSE)
            string(APPEND MOTOR460_LICENSE_TEXT " ${line}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "\n$" "" MOTOR460_LICENSE_TEXT "${MOTOR460_LICENSE_TEXT}")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in
                   ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)

    install(TARGETS motor460 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${changelog} ${manual}
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The web page is built by its own preset (emscripten); the packages take
# the finished file.
set(MOTOR460_WEB_PAGE "" CACHE FILEPATH "motor460.html of the web build, installed beside the program")
if(MOTOR460_WEB_PAGE)
    if(NOT EXISTS ${MOTOR460_WEB_PAGE})
        message(FATAL_ERROR "MOTOR460_WEB_PAGE: ${MOTOR460_WEB_PAGE} does not exist; "
                            "build it first: cmake --workflow --preset web")
    endif()
    if(WIN32)
        install(FILES ${MOTOR460_WEB_PAGE} DESTINATION .)
    else()
        install(FILES ${MOTOR460_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/motor460)
    endif()
endif()

set(CPACK_PACKAGE_NAME motor460)
set(CPACK_PACKAGE_VENDOR "the motor460 authors")
set(CPACK_PACKAGE_CONTACT "${MOTOR460_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "branch-circuit calculator for one 460 V three-phase motor")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console calculator for electricians and plant engineers.
From a motor's horsepower and the longest conductor run in feet it estimates
the full-load current, picks the smallest copper conductor whose ampacity
covers 125 % of it, enlarges it until the voltage drop is under 3 %, and
names the NEMA starter size and the rigid-conduit trade size. It can repeat
the sizing for the next NEMA step rating, for a future upgrade, and size a
whole motor list from a CSV file.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
