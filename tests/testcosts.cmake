# The longest seeded runs and their rough processor-seconds under the sanitizers, each timed
# alone. ctest starts the costliest tests first, so that no long run is left alone on one core
# at the end; a fresh build folder has no timings of its own to go by. The unit shards count 60,
# the other seeded runs 30.
set(dravo_long_runs
  EuchreSelfPlayTest.SlowThousandGamesOfEveryMix 225
  BridgeGameSelfPlaySlow.RubbersOfEverySkillSavedAtManyStepsPlayOnTheSame 205
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMix 162
  FamilySaves.SlowSavesAtEveryTenthStepOfMoreSeedsPlayOnAsTheGameSaved 144
  KlondikePlayTest.SlowTwoThousandDealsOfEachGameType 130
  PinochleSelfPlayTest.SlowDoublePackGamesSavedAtEveryStepPlayOnTheSame 130
  SkatSelfPlayTest.SlowThousandGamesForEachMixToFiveHundredPoints 127
  SkatSelfPlayTest.SlowThousandGamesForEachMixOfThirtySixHands 107
  SkatAISelfPlay.SlowThousandGamesOfPoorAndExpertPlayers 105
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForExperts 98
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForIntermediates 97
  PinochleSelfPlayTest.SlowGamesOfEveryVariationSavedAtEveryTenthStepPlayOnTheSame 95
  BridgeGameSelfPlaySlow.IntermediateAndExpertDeals 93
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMixWithAStandInHumanAtSouth 88
  BridgeGameSelfPlaySlow.BeginnerRubberBridge 88
  GinSelfPlayTest.SlowAHundredMatchesOfEveryOptionMix 86
  BridgeGameSelfPlaySlow.BeginnerFourDealBridge 85
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForBeginners 83
  PinochleSelfPlayTest.SlowFourHandGamesSavedAtEveryStepPlayOnTheSame 80
  TarotRoomTest.SlowManyComputerGamesEndWithoutAHang 68
  PinochleSelfPlayTest.SlowComputerPlayersPlayEveryVariationToTheEnd 66
  EuchreSelfPlayTest.SlowGamesOfEveryMixSavedAtEveryStepPlayOnTheSame 60
  SkatSelfPlayTest.SlowGamesOfEveryMixSavedAtEveryTenthStepPlayOnTheSame 57
  TarotSelfPlayTest.SlowGamesSavedAndRestoredAtRandomSteps 60
  PinochleSelfPlayTest.SlowTwoHandGamesSavedAtEveryStepPlayOnTheSame 60
  SkatAISelfPlay.SlowThousandGamesOfMiddlePlayers 52
  SpadesSelfPlayTest.SlowAThousandGamesOfEveryOptionMix 51
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanPoor 49
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanMiddle 47
  CribbageSelfPlayTest.SlowManyMatchesOfEveryMix 46
  TarotSelfPlayTest.SlowGamesOfEachSkillSavedAtEveryTenthStepPlayOnTheSame 45
  PinochleSelfPlayTest.SlowTeamAuctionGamesSavedAtEveryStepPlayOnTheSame 45
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanExpert 42
  PinochleSelfPlayTest.SlowTeamGamesSavedAtEveryStepPlayOnTheSame 40)
list(LENGTH dravo_long_runs dravo_long_count)
math(EXPR dravo_long_last "${dravo_long_count} - 1")
foreach(i RANGE 0 ${dravo_long_last} 2)
  math(EXPR j "${i} + 1")
  list(GET dravo_long_runs ${i} dravo_name)
  list(GET dravo_long_runs ${j} dravo_cost)
  set_tests_properties(${dravo_name} PROPERTIES COST ${dravo_cost})
endforeach()
