# Writes README.txt and LICENSE.txt for the Windows zip, with Windows line
# ends: the licence as it stands, and the manual without the parts for those
# who build the program (headed Building... or Testing, which the manual page
# leaves out too) and without its pictures.
# Run as: cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -P windows_texts.cmake

file(READ ${SOURCE_DIR}/LICENSE license)

file(STRINGS ${SOURCE_DIR}/docs/manual.md lines ENCODING UTF-8)
set(text "motor460 for Windows\n\n")
string(APPEND text "Run motor460.exe in Command Prompt, PowerShell or Windows Terminal; it needs\n")
string(APPEND text "nothing else. The licence is in LICENSE.txt. What follows is the manual.\n\n")
set(skip_level 0) # the level of the builders' heading being left out, 0 for none
foreach(line IN LISTS lines)
    if(line MATCHES "^(##+) (.*)$")
        string(LENGTH "${CMAKE_MATCH_1}" level)
        set(title "${CMAKE_MATCH_2}")
        if(skip_level GREATER 0 AND level GREATER skip_level)
            continue()
        endif()
        if(title MATCHES "^Building" OR title STREQUAL "Testing")
            set(skip_level ${level})
            continue()
        endif()
        set(skip_level 0)
    elseif(skip_level GREATER 0 OR line MATCHES "^!\\[")
        continue()
    endif()
    string(APPEND text "${line}\n")
endforeach()
string(REGEX REPLACE "\n+$" "\n" text "${text}")

foreach(name text license)
    string(REPLACE "\r\n" "\n" ${name} "${${name}}")
    string(REPLACE "\n" "\r\n" ${name} "${${name}}")
endforeach()
file(WRITE ${OUTPUT_DIR}/README.txt "${text}")
file(WRITE ${OUTPUT_DIR}/LICENSE.txt "${license}")
