# Game player: the frame of "Start" against the scene editor's test frame on the same scene of
# 1,000 objects and 50 events, and of 10,000 (goal: at most 1.1x), and against a raw SFML loop drawing the same
# sprites, in turns. Needs an X display (Xvfb).
add_executable(bench_player ${CMAKE_CURRENT_LIST_DIR}/bench_player.cpp)
target_link_libraries(bench_player PRIVATE player editor_scene benchmark::benchmark OpenGL::GL)
target_compile_definitions(bench_player PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
