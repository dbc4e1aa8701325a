# make_default_images: draws the empty picture shipped as data/vide.png and data/Vide.png.
# Run by hand after a change: build/tools/make_default_images <source>/data
add_executable(make_default_images ${CMAKE_CURRENT_LIST_DIR}/make_default_images.cpp)
target_link_libraries(make_default_images PRIVATE sfml-graphics)
