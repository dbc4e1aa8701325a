# make_editor_icons — draws the main window's pictures into res/ and the example game's pictures into
# Exemples/. The outputs are committed; rebuild them with `cmake --build <dir> --target editor_icons`.
add_executable(make_editor_icons ${CMAKE_CURRENT_LIST_DIR}/make_editor_icons.cpp)
target_link_libraries(make_editor_icons PRIVATE sfml-graphics sfml-system)
add_custom_target(editor_icons
  COMMAND make_editor_icons ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR}/Exemples
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Drawing the editor icons and the example game's pictures"
  VERBATIM)
