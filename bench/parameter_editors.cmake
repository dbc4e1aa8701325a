# Parameter editors of the choosers: building and destroying the object chooser (no object, 200
# objects), the mouse-button chooser and the text editor (a 2,000-character text); goal at most
# 50 ms each. Needs an X display (Xvfb).
add_executable(bench_parameter_editors ${CMAKE_CURRENT_LIST_DIR}/bench_parameter_editors.cpp)
target_link_libraries(bench_parameter_editors PRIVATE editor_choosers benchmark::benchmark)
target_compile_definitions(bench_parameter_editors PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
