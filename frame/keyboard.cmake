# Physical key -> Windows virtual-key code. Plain C++ with no toolkit, so its tests need no display.
add_library(velkor_keyboard STATIC ${CMAKE_CURRENT_LIST_DIR}/X11VirtualKey.cpp)
target_include_directories(velkor_keyboard PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velkor_keyboard PRIVATE velkor_warnings)
