# Events grid cells: making the two renderers of 40 ordinary rows, and painting one screen of them
# (80 cells) into memory, with the catalogue and the pictures cached and with both dropped first.
# Goal for the painting: at most 16 ms of CPU. Needs an X display (Xvfb).
add_executable(bench_event_cells ${CMAKE_CURRENT_LIST_DIR}/bench_event_cells.cpp)
target_link_libraries(bench_event_cells PRIVATE editor_events benchmark::benchmark)
target_compile_definitions(bench_event_cells PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
