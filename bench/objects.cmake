# Image bank and object editor: the image-bank tree rebuild with 10,000 images in 100 folders against
# a bare tree control filled with the same names in the same run (goal: at most twice as long).
# The object editor's strip refresh on 8 directions of 64 images (goal at most 50 ms).
# Needs an X display (Xvfb).
add_executable(bench_objects ${CMAKE_CURRENT_LIST_DIR}/bench_objects.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/bench_object_strip.cpp)
target_link_libraries(bench_objects PRIVATE editor_objects benchmark::benchmark)
target_compile_definitions(bench_objects PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
