# In the normal build: every file of every fuzz corpus runs through its target, with the
# sanitizers of the build. Included from tests/CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
foreach(t ${FUZZ_TARGETS})
  add_executable(fuzz_replay_${t} ${FUZZ_DIR}/replay_main.cpp)
  target_link_libraries(fuzz_replay_${t} PRIVATE fuzz_${t}_target)
  add_test(NAME fuzz.corpus.${t} COMMAND fuzz_replay_${t} ${FUZZ_DIR}/${t}/corpus)
endforeach()
