# The longest seeded runs and their rough processor-seconds under the sanitizers. ctest starts
# the costliest tests first, so that no long run is left alone on one core at the end; a fresh
# build folder has no timings of its own to go by. The unit shards count 60, the other seeded
# runs 30.
set(dravo_long_runs
  KlondikePlayTest.SlowTwoThousandDealsOfEachGameType 265
  BridgeGameSelfPlaySlow.IntermediateAndExpertDeals 170
  BridgeGameSelfPlaySlow.BeginnerRubberBridge 140
  BridgeGameSelfPlaySlow.BeginnerFourDealBridge 140
  GapsPlayTest.SlowAThousandDeals 50
  BakersDozenTest.SlowAThousandDeals 40
  GoFishRoomTest.SlowSeededGamesAtEachSkillAndPaceReachTheStandings 40)
list(LENGTH dravo_long_runs dravo_long_count)
math(EXPR dravo_long_last "${dravo_long_count} - 1")
foreach(i RANGE 0 ${dravo_long_last} 2)
  math(EXPR j "${i} + 1")
  list(GET dravo_long_runs ${i} dravo_name)
  list(GET dravo_long_runs ${j} dravo_cost)
  set_tests_properties(${dravo_name} PROPERTIES COST ${dravo_cost})
endforeach()
