# Scene editor: the edit frame with 5,000 placements against a raw SFML loop drawing the same
# sprites in the same order (goal: at most 1.3x), the test frame with 1,000 and 10,000 objects and 100 events
# with its share of events, movement and drawing, and the CPU the canvas takes while its page is
# hidden. Needs an X display (Xvfb).
find_package(OpenGL REQUIRED)
add_executable(bench_scene_editor ${CMAKE_CURRENT_LIST_DIR}/bench_scene_editor.cpp)
target_link_libraries(bench_scene_editor PRIVATE editor_scene benchmark::benchmark OpenGL::GL)
target_compile_definitions(bench_scene_editor PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
