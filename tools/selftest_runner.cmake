# orvella-selftest: runs every built-in test of the editor and writes result.html. It stands beside
# the editor in the stage folder, where reference.dat and res/ are, and runs there by default.
add_executable(orvella-selftest ${CMAKE_CURRENT_LIST_DIR}/orvella_selftest.cpp)
target_link_libraries(orvella-selftest PRIVATE app_lib)
# The same tests as the editor registers: its libraries linked whole.
orvella_link_whole_libraries(orvella-selftest)
set_target_properties(orvella-selftest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVELLA_STAGE})
