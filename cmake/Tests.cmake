enable_testing()
include(GoogleTest)

# Each layer has one test program, made of the folders of tests/ that mirror its own.
# Tests of the game run on its real content and against the real servers.
set(TEST_EXTRAS_game content server PkgConfig::HttpLib)
set(TEST_EXTRAS_platform PkgConfig::HttpLib PkgConfig::SQLite)
set(TEST_EXTRAS_room PkgConfig::ENet)
set(TEST_EXTRAS_server PkgConfig::HttpLib PkgConfig::SQLite PkgConfig::ENet)
foreach(layer ${LAYERS})
    list(TRANSFORM FOLDERS_${layer} PREPEND tests/ OUTPUT_VARIABLE folders)
    quorvane_program(${layer}_tests FOLDERS ${folders} USES ${layer} ${TEST_EXTRAS_${layer}} GTest::gmock GTest::gtest_main)
    target_include_directories(${layer}_tests PRIVATE tests)
    if(layer STREQUAL game)
        # Ten whole battles in one run take minutes under the sanitizers: given a longer deadline and started first,
        # so that the rest of the suite runs beside them rather than after. The deadlines here only end a test that
        # hangs: each lies far beyond what a test needs on a machine loaded four busy threads a core (the sanitized
        # battle series took over 900 s there), since a test's verdict must not depend on the machine's speed.
        gtest_discover_tests(${layer}_tests TEST_FILTER -BotBattleSeries.* DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
                             PROPERTIES TIMEOUT 900)
        gtest_discover_tests(${layer}_tests TEST_FILTER BotBattleSeries.* DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
                             PROPERTIES TIMEOUT 2700 COST 10000)
    else()
        gtest_discover_tests(${layer}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 PROPERTIES TIMEOUT 900)
    endif()
endforeach()

# The game's process itself, beyond its layers: each part tested is built in with what it needs.
quorvane_program(apps_tests FOLDERS tests/apps FILES src/apps/game/StopSignals.cpp USES base GTest::gtest_main)
target_include_directories(apps_tests PRIVATE tests)
gtest_discover_tests(apps_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

# Each tests/play/<name>.play is played by the drive program; each tests/play/<name>.sh is run with the programs' folder.
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play tests/play/*.sh)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    if(script MATCHES "[.]sh$")
        add_test(NAME play.${name} COMMAND bash ${script} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    else()
        add_test(NAME play.${name} COMMAND sh -c "exec \"$0\" < \"$1\"" $<TARGET_FILE:quorvane-drive> ${script})
    endif()
    set_tests_properties(play.${name} PROPERTIES TIMEOUT 1800 COST 100)
endforeach()
# The views of a wreck sink twelve ships at once, each in a game of her own: the longest script, started first.
set_tests_properties(play.wreck_view PROPERTIES PROCESSORS 12 COST 1000)
# Two games and a server in real time, which set up the map, the lanes and the bots they measure, and hold beside the
# rest of the suite; they start first, being the longest. The sanitizers slow the games too much for them to measure
# anything: online play is still checked under them by `OnlineDuel`.
if(QUORVANE_SANITIZE)
    set_tests_properties(play.online_battle play.online_rough PROPERTIES DISABLED TRUE)
else()
    set_tests_properties(play.online_battle play.online_rough PROPERTIES COST 1000)
endif()

# Each tests/tools/<name>.sh checks a tool of tools/, which it is given.
file(GLOB tool_scripts CONFIGURE_DEPENDS tests/tools/*.sh)
foreach(script ${tool_scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME tools.${name} COMMAND bash ${script} ${PROJECT_SOURCE_DIR}/tools)
endforeach()

# Each tests/fuzz/<Name>Fuzz.cpp is a libFuzzer program of the sanitize preset.
if(QUORVANE_SANITIZE)
    # What -fsanitize=fuzzer-no-link stands for, in a spelling that the shared precompiled header accepts.
    function(quorvane_trace_coverage target)
        target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
    endfunction()
    foreach(layer base battle_rules model room server)
        quorvane_trace_coverage(${layer})
    endforeach()
    file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*Fuzz.cpp)
    foreach(source ${fuzzers})
        get_filename_component(name ${source} NAME_WE)
        quorvane_program(${name} FILES ${source} USES server)
        target_include_directories(${name} PRIVATE tests)
        quorvane_trace_coverage(${name})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_test(NAME fuzz.${name} COMMAND ${name} -max_total_time=10 -seed=1)
    endforeach()
endif()
