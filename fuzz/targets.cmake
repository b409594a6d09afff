# The fuzz targets, each as a static library of its LLVMFuzzerTestOneInput, shared by the libFuzzer
# build (fuzz/CMakeLists.txt) and the corpus replays of the normal build (replay.cmake).
include_guard(GLOBAL)
set(FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")
set(FUZZ_TARGETS loader store driver picture CACHE INTERNAL "")

add_library(fuzz_loader_target STATIC ${FUZZ_DIR}/loader_target.cpp)
target_link_libraries(fuzz_loader_target PUBLIC platform_common)
target_compile_definitions(fuzz_loader_target PRIVATE FUZZ_TEST_PACK="${FUZZ_DIR}/../tests/engine/pack")

add_library(fuzz_store_target STATIC ${FUZZ_DIR}/store_target.cpp)
target_link_libraries(fuzz_store_target PUBLIC platform_common)

add_library(fuzz_driver_target STATIC ${FUZZ_DIR}/driver_target.cpp)
target_link_libraries(fuzz_driver_target PUBLIC game platform_headless)
target_compile_definitions(fuzz_driver_target PRIVATE FUZZ_ART_DIR="${FUZZ_DIR}/../art")

# The decoder alone, without the rest of the desktop target (SDL and its window).
pkg_check_modules(FUZZ_JPEG REQUIRED IMPORTED_TARGET libjpeg)
add_library(fuzz_picture_target STATIC ${FUZZ_DIR}/picture_target.cpp ${FUZZ_DIR}/../platform/desktop/picture_decoding.cpp)
target_link_libraries(fuzz_picture_target PUBLIC engine PkgConfig::CAIRO PkgConfig::FUZZ_JPEG sanitizer_defaults)

foreach(t ${FUZZ_TARGETS})
  target_include_directories(fuzz_${t}_target PRIVATE ${FUZZ_DIR}/.. ${FUZZ_DIR})
endforeach()
