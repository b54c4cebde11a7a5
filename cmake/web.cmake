# The calculator as one web page: the core compiled to WebAssembly and
# inlined, with the page's own script and styles, into motor460.html, which
# asks the network for nothing.

add_executable(motor460_page ${PROJECT_SOURCE_DIR}/src/web/bindings.cpp)
set_target_properties(motor460_page PROPERTIES OUTPUT_NAME motor460 SUFFIX .html)
target_link_libraries(motor460_page PRIVATE motor460_core)
set(page_shell ${PROJECT_SOURCE_DIR}/src/web/page.html)
target_link_options(motor460_page PRIVATE
    --bind -sSINGLE_FILE=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0
    -sINCOMING_MODULE_JS_API=onRuntimeInitialized -sMINIFY_HTML=0 "--shell-file=${page_shell}")
set_property(TARGET motor460_page APPEND PROPERTY LINK_DEPENDS ${page_shell})

if(MOTOR460_WEB_TESTS)
    enable_testing()
    add_subdirectory(tests/web)
endif()
