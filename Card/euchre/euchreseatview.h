// What one Euchre seat may know when it decides: its own hand, the up card and what became of
// it, the bidding, the cards shown in tricks, the voids shown, counts and scores, and the options.
// Its own discard is in it only for the dealer who made it. Nothing of another hand is in it.
#pragma once

#include <cstdint>

#include "Card/euchre/euchrerules.h"

struct EuchreSeatView {
    int seat = 0;
    int skill = 2;
    bool partnerHuman = false;
    int dealer = 0;
    int declarer = -1;  // -1 during bidding
    int bidRound = 1;   // during bidding the round in progress, afterwards the round trump was made
    int trump = -1;
    bool alone = false;
    uint8_t upCard = 0;
    bool upCardPlayed = false;
    // The dealer's own discard, for the dealer who picked up; 0 otherwise.
    uint8_t ownDiscard = 0;
    int pointsToWin = 5;
    bool stickTheDealer = false;
    int scores[EUCHRE_NUM_PLAYERS] = {};  // each seat's partnership score, capped
    int tricksWon[EUCHRE_NUM_PLAYERS] = {};
    int cardCounts[EUCHRE_NUM_PLAYERS] = {};
    bool voids[EUCHRE_NUM_PLAYERS][4] = {};  // shown by the play
    // The seats of the first trick, in play order (-1 before play).
    int firstSeats[EUCHRE_NUM_PLAYERS] = {-1, -1, -1, -1};
    // Per suit, the seat that last led it this hand; -1 none.
    int suitLeader[4] = {-1, -1, -1, -1};

    uint8_t hand[6] = {};
    int handSize = 0;
    int bidStrength = -1;  // what this seat's last bid decision rated its hand

    // Cards of the finished tricks this hand, in the order collected.
    uint8_t played[EUCHRE_DECK_SIZE] = {};
    int playedCount = 0;
    // The trick on the table.
    uint8_t trick[EUCHRE_NUM_PLAYERS] = {};
    int trickSeats[EUCHRE_NUM_PLAYERS] = {};
    int trickCount = 0;
    int ledSuit = -1;
    uint8_t winningCard = 0;
    int winnerSeat = -1;

    bool operator==(const EuchreSeatView&) const = default;
};
