# Icons of condition and action codes (res/actions/, res/conditions/). The pictures are committed;
# `cmake --build <dir> --target event_icons` draws them again into the source tree.
add_executable(make_event_icons ${CMAKE_CURRENT_SOURCE_DIR}/make_event_icons.cpp)
target_link_libraries(make_event_icons PRIVATE catalogue sfml-graphics)
add_custom_target(event_icons
  COMMAND make_event_icons ${CMAKE_SOURCE_DIR}/res
  COMMENT "Drawing the icons of conditions and actions into res/"
  VERBATIM)
