# Writes README.txt and LICENSE.txt for the Windows zip, with Windows line
# ends: the licence as it stands, and the user's part of README.md (what the
# program computes and how it is used), without the build instructions.
# Run as: cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -P windows_texts.cmake

file(READ ${SOURCE_DIR}/LICENSE license)

file(STRINGS ${SOURCE_DIR}/README.md lines)
# Sections for those who build, measure or package the program.
set(builders_sections "Installing" "Windows" "Performance" "Testing" "Licence")
set(text "motor460 for Windows\n\n")
string(APPEND text "Run motor460.exe in Command Prompt, PowerShell or Windows Terminal; it needs\n")
string(APPEND text "nothing else. At the menu a line that starts with Ctrl-Z (the console's\n")
string(APPEND text "end-of-file mark) counts as one wrong key; at a prompt Ctrl-Z is an ordinary\n")
string(APPEND text "key. Piped or redirected input is read as a script of menu keys and numbers:\n\n")
string(APPEND text "    type motors.txt | motor460.exe\n")
string(APPEND text "    motor460.exe < motors.txt > report.txt\n\n")
string(APPEND text "The licence is in LICENSE.txt.\n\n")
set(keep TRUE)
set(in_head TRUE) # the title, the build commands and the prerequisites
foreach(line IN LISTS lines)
    if(in_head)
        if(line MATCHES "^motor460 is ")
            set(in_head FALSE)
        else()
            continue()
        endif()
    endif()
    if(line MATCHES "^## (.*)$")
        list(FIND builders_sections "${CMAKE_MATCH_1}" found)
        if(found EQUAL -1)
            set(keep TRUE)
        else()
            set(keep FALSE)
        endif()
    endif()
    if(keep)
        string(APPEND text "${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "\n+$" "\n" text "${text}")

foreach(name text license)
    string(REPLACE "\r\n" "\n" ${name} "${${name}}")
    string(REPLACE "\n" "\r\n" ${name} "${${name}}")
endforeach()
file(WRITE ${OUTPUT_DIR}/README.txt "${text}")
file(WRITE ${OUTPUT_DIR}/LICENSE.txt "${license}")
