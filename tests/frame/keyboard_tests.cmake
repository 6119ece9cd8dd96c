# The physical-key table, checked through the key tables; runs without a display.
add_executable(keyboard_tests ${CMAKE_CURRENT_LIST_DIR}/X11VirtualKeyTest.cpp)
target_link_libraries(keyboard_tests PRIVATE velkor_keyboard velkor_model velkor_warnings GTest::gtest_main)
gtest_discover_tests(keyboard_tests DISCOVERY_MODE PRE_TEST)
