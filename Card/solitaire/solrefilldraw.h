// The stock draw that refills an emptied pile by itself: marked so that one undo takes back the
// draw together with the move that emptied the pile.
#pragma once

class SolHand;
class Solitaire_Deck;

// Marks the cards the last stock turn drew, so that its undo runs on into the move before.
void SolMarkLastDraw(Solitaire_Deck& deck);

// Whether the stock card an undo is taking back was drawn by a refill.
bool SolIsRefillDrawUndone(Solitaire_Deck& deck);

// Lays the waste's top card on the emptied pile as a refill move (marked like the draw); false
// when the waste is empty.
bool SolLayWasteTop(SolHand& waste, SolHand& pile);
