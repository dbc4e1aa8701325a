# The big-project generator, shared by the tool and the project-file benchmark.
add_library(big_project STATIC ${CMAKE_CURRENT_LIST_DIR}/BigProject.cpp)
target_include_directories(big_project PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(big_project PUBLIC model)

add_executable(make_big_project ${CMAKE_CURRENT_LIST_DIR}/make_big_project.cpp)
target_link_libraries(make_big_project PRIVATE big_project)
