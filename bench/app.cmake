# Main window: start-up to the first idle event against a bare frame with the same panes, menus and
# tool bars; switching scenes in the generated 100-scene project. Needs an X display (Xvfb).
add_executable(bench_app ${CMAKE_CURRENT_LIST_DIR}/bench_app.cpp)
target_link_libraries(bench_app PRIVATE app_lib big_project benchmark::benchmark PkgConfig::GTK3)
target_compile_definitions(bench_app PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")

# The whole program's start-up, from launching a process to its first idle event, against a plain
# wx application showing the bare frame. Needs an X display (Xvfb).
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp ${ORVELLA_AUDIO_MODULE_LOADER})
target_link_libraries(bench_startup PRIVATE app_lib benchmark::benchmark ${CMAKE_DL_LIBS})
# Linked as the editor is.
set_target_properties(bench_startup PROPERTIES ORVELLA_STATIC_CRYPTOPP ON)
target_link_options(bench_startup PRIVATE LINKER:--as-needed)
target_compile_definitions(bench_startup PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
# The lean reference: wx and the few sources the chrome needs, nothing else of the editor.
add_executable(bench_startup_bare ${CMAKE_CURRENT_LIST_DIR}/bench_startup_bare.cpp
               ${CMAKE_SOURCE_DIR}/app/FrameChrome.cpp ${CMAKE_SOURCE_DIR}/editor/common/ResBitmap.cpp
               ${CMAKE_SOURCE_DIR}/editor/common/PictureFile.cpp ${CMAKE_SOURCE_DIR}/model/PictureSize.cpp
               ${CMAKE_SOURCE_DIR}/model/ResourcePaths.cpp)
target_include_directories(bench_startup_bare PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_startup_bare PRIVATE wx_gui)
# The plainest reference: a wx application showing an empty frame.
add_executable(bench_startup_empty ${CMAKE_CURRENT_LIST_DIR}/bench_startup_empty.cpp)
target_link_libraries(bench_startup_empty PRIVATE wx_gui)
add_dependencies(bench_startup bench_startup_bare bench_startup_empty)
