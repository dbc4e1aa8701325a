# The events sheet panel: RefreshEventsGrid and inserting at the top, on generated sheets of 100 to
# 200,000 rows (mixed, tall rows, folders and comments only), against a bare wxGrid filled with as
# many rows of plain strings in the same run (goal: at most 2×), and the CPU time of drawing one
# screen of 40 rows (goal: at most 16 ms). Needs an X display (Xvfb).
add_executable(bench_events_sheet ${CMAKE_CURRENT_LIST_DIR}/bench_events_sheet.cpp)
target_link_libraries(bench_events_sheet PRIVATE editor_events benchmark::benchmark)
target_compile_definitions(bench_events_sheet PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
