# The calculator as one web page: the core compiled to WebAssembly and
# inlined, with the page's own script and styles, into motor460.html, which
# asks the network for nothing. The WebAssembly goes in gzip-compressed (less
# than half its size in base64), so the core can be built for speed.

add_executable(motor460_wasm ${PROJECT_SOURCE_DIR}/src/web/bindings.cpp)
set_target_properties(motor460_wasm PROPERTIES OUTPUT_NAME motor460 SUFFIX .js)
target_link_libraries(motor460_wasm PRIVATE motor460_core)
# The page hands emscripten's script the unpacked module (instantiateWasm).
target_link_options(motor460_wasm PRIVATE
    --bind -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0
    -sINCOMING_MODULE_JS_API=onRuntimeInitialized,instantiateWasm)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(page_shell ${PROJECT_SOURCE_DIR}/src/web/page.html)
set(page_inliner ${PROJECT_SOURCE_DIR}/cmake/inline_page.py)
set(MOTOR460_PAGE ${CMAKE_CURRENT_BINARY_DIR}/motor460.html)
add_custom_command(OUTPUT ${MOTOR460_PAGE}
    COMMAND Python3::Interpreter ${page_inliner} ${page_shell} $<TARGET_FILE:motor460_wasm>
            $<TARGET_FILE_DIR:motor460_wasm>/motor460.wasm ${MOTOR460_PAGE}
    DEPENDS ${page_shell} ${page_inliner} motor460_wasm
    COMMENT "Writing the web page motor460.html"
    VERBATIM)
add_custom_target(motor460_page ALL DEPENDS ${MOTOR460_PAGE})

if(MOTOR460_WEB_TESTS)
    enable_testing()
    add_subdirectory(tests/web)
endif()
