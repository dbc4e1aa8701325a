# Conditions and actions: an interpreter frame of N live objects × M events against the same logic
# written by hand in C++ (µs and allocations per frame), and a ten-minute scene on a manual clock
# (forces, creation and deletion, sounds) whose resident memory must stay flat after the first minute.
add_executable(bench_events ${CMAKE_CURRENT_LIST_DIR}/bench_events.cpp)
target_link_libraries(bench_events PRIVATE runtime_events benchmark::benchmark)
