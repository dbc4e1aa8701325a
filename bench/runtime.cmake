# Scene runtime: expression evaluation cached against the straightforward path, pixel collision
# against a hand-written 1-bit-mask test, drawing 1,000 and 10,000 live objects against a raw SFML loop (the
# drawing case needs an X display: run under xvfb-run -a).
find_package(OpenGL REQUIRED)
add_executable(bench_runtime ${CMAKE_CURRENT_LIST_DIR}/bench_runtime.cpp)
target_link_libraries(bench_runtime PRIVATE runtime benchmark::benchmark OpenGL::GL)
target_compile_definitions(bench_runtime PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
