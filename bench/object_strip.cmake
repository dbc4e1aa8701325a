# The object editor's strip refresh on 8 directions of 64 images (goal at most 50 ms). Its case
# belongs in bench_objects; until the two are joined it builds on its own, with its own main.
# Needs an X display (Xvfb).
add_executable(bench_object_strip ${CMAKE_CURRENT_LIST_DIR}/bench_object_strip.cpp)
target_link_libraries(bench_object_strip PRIVATE editor_objects benchmark::benchmark)
target_compile_definitions(bench_object_strip PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}" ORVELLA_STRIP_BENCH_MAIN)
