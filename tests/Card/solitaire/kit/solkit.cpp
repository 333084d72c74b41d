/*
 * Drives a solitaire game through its own operations, on a test table or through hooks into the
 * real room, and judges the table after each step. The table lists what a player may do, carries
 * out a chosen action, then settles: it runs the states the game asked for until none it handles
 * is left. The player repeats that cycle with seeded random choices, comparing layouts before and
 * after and calling the invariant check. Deal first: the player starts from the table as it lies
 * and takes that layout as the one undoing must give back.
 */
#include "tests/Card/solitaire/kit/solkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solplayon.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/solvariant.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/platform/platform.h"

namespace sol_kit {

namespace solkit_tests {

// The value goes in before the multiplication, so the same values in another order give another
// hash. Unsigned arithmetic wraps at 64 bits, which keeps the result well defined.
void Mix(uint64_t& hash, uint64_t value) {
    hash = (hash ^ value) * 1099511628211ull;
}

// Flower Garden's bouquet: any of its cards is picked up alone.
bool PicksAnyCardAlone(Solitaire_Game& game, const SolHand* pile) {
    return game.GetType() == 15 && pile->GetKind() == SOL_RESERVE;
}

// Appends the piles that would take the card if it were picked up now.
void AddTargets(Solitaire_Game& game, SolCard* card, std::vector<SolHand*>& targets) {
    // Asks the piles without moving anything: the card is given its run for the length of the
    // questions and loses it again at the end. A card on no pile has no targets.
    SolHand* pile = card->GetPile();
    if (!pile) return;
    // Tested as dropped: with the cards it would carry.
    kivList& run = card->CarriedRun();
    // The run is the cards above this one. In a pile of five, the card at index 2 carries those at
    // 3 and 4; a top card carries none.
    if (!PicksAnyCardAlone(game, pile))
        for (int i = pile->IndexOfCard(card) + 1; i < pile->Size(); ++i) run.AddToEnd(pile->GetCard(i));
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* target = game.GetHand(p);
        // The card's own pile is left out, so putting a card back where it lay never counts as a
        // move.
        if (target && target != pile && target->CanAccept(card)) targets.push_back(target);
    }
    // Without this the card would keep its run after the question, and a later pick-up or test
    // would start with cards already attached.
    card->DropCarriedRun();
}

}  // namespace solkit_tests

// Sorting first makes the order depend on the seed and the deck's cards alone, not on how an
// earlier deal left the deck. The shuffle is written out because std::shuffle may give different
// orders with different standard libraries, while mt19937's numbers are fixed.
std::vector<uint8_t> ShuffledOrder(Solitaire_Game& game, uint32_t seed) {
    std::vector<uint8_t> order;
    for (int i = 0; i < game.GetDeck()->Size(); ++i)
        order.push_back(game.GetDeck()->GetCard(i)->GetPackedCard());
    std::sort(order.begin(), order.end());
    std::mt19937 random(seed);
    // Fills the places from the back: with 52 cards, place 51 is swapped with one of 0 to 51, then
    // place 50 with one of 0 to 50, down to place 1. An empty or one-card deck is left as it is.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random() % i]);
    return order;
}

// The game is built on the table's own host. The host is declared before the game in the class, so
// it outlives the game when the table is destroyed; keep that order.
SolKitTable::SolKitTable(const SolKitVariant& variant) : m_variant(variant) {
    m_host.m_pace = nullptr;
    m_pGame.reset(m_variant.create(m_host));
}

// No game is created here. Game() asks the room's game hook at each call, so that hook must be
// set; the other hooks are tested before use.
SolKitTable::SolKitTable(const SolKitVariant& variant, SolKitRoomOps room)
    : m_variant(variant), m_room(std::move(room)) {}

SolKitTable::~SolKitTable() = default;

void SolKitTable::SetOptions(int bits) {
    // Writes all seven options, so bits left at zero are switched off and not merely skipped. With
    // bits = 5, options 0 and 2 are on and the other five off.
    for (int bit = 0; bit <= 6; ++bit)
        Game().GetProfile().SetSolitaireOption(m_variant.nType, bit, (bits >> bit) & 1);
}

// A room's deal hook takes over the whole job. Otherwise a given order is handed to the game
// before the new game starts, and the deal is run to its end before settling. The result tells
// whether the deal ended, whatever the settling then did.
bool SolKitTable::Deal(std::span<const uint8_t> order) {
    if (m_room.deal) return m_room.deal(order);
    if (!order.empty()) Game().SetDealOrder(order);
    Game().NewGame(true);
    const bool done = sol_test::RunDeal(Game(), m_host);
    Settle();
    return done;
}

bool SolKitTable::DealWithSearch() {
    // False asks for a fresh deal, the same call Settle makes for the new-deal state.
    Game().NewGame(false);
    const bool done = sol_test::RunDeal(Game(), m_host);
    Settle();
    return done;
}

// Loops because handling one state can make the game ask for another, such as a finished move
// followed by the end-of-move test. A state not listed here means the game waits for the player.
// The 64 rounds bound a chain that would never come to rest.
void SolKitTable::Settle() {
    if (m_room.settle) return m_room.settle();
    for (int guard = 0; guard < 64; ++guard) {
        const int state = m_host.TakeNextState();
        switch (state) {
            case SOL_STATE_FINISH_MOVE:
                Game().FinishMove();
                break;
            case SOL_STATE_PLAY:
                Game().CheckGameOver();
                break;
            case SOL_STATE_WON:
            case SOL_STATE_RESULT:
                Game().ShowGameOver(false, false);
                break;
            case SOL_STATE_NEW_DEAL:
            case SOL_STATE_SAME_DEAL:
                // True deals the same cards again, false new ones. The deal is run here, and the
                // next round picks up whatever state it leaves.
                Game().NewGame(state == SOL_STATE_SAME_DEAL);
                sol_test::RunDeal(Game(), m_host);
                break;
            default:
                return;
        }
    }
}

// Refills one shared list and returns a reference to it, so the result holds until the next call.
const std::vector<kivButton*>& SolKitTable::Buttons() {
    std::vector<kivButton*>& buttons = m_buttons;
    buttons.clear();
    // A game not built on SolVariant gives null here and offers just the buttons its variant
    // names.
    if (auto* variant = dynamic_cast<SolVariant*>(&Game())) {
        if (variant->GetStockResetButton()) buttons.push_back(variant->GetStockResetButton());
        if (variant->GetReDealButton()) buttons.push_back(variant->GetReDealButton());
    }
    if (m_variant.buttons)
        for (kivButton* button : m_variant.buttons(Game())) buttons.push_back(button);
    // Filtering comes last so that the frame's buttons and the variant's own pass the same test:
    // shown and enabled.
    std::erase_if(buttons, [](kivButton* button) { return !button->IsVisible() || !button->IsEnabled(); });
    return buttons;
}

// Goes from the general bars to the pile's own rule: out of the pointer's reach, on no pile, face
// down, a move under way or a locked pile all refuse before the card's place in the pile matters.
bool SolKitTable::CanPickUp(SolCard* card) {
    if (m_room.reachable && !m_room.reachable(card)) return false;
    SolHand* pile = card->GetPile();
    if (!pile || !card->IsFaceUp() || Game().m_bMoveUnderWay) return false;
    if (pile->m_nLock != 0 && pile->m_nLock != 1) return false;
    // A top card carries nothing, so the run rule is not asked.
    if (pile->GetTopCard() == card || solkit_tests::PicksAnyCardAlone(Game(), pile)) return true;
    const int rule = pile->m_nRunRule;
    // For a card with others on it, rule 3 lets it go as it is, rules 1 and 2 ask the pile whether
    // the run from this card may move, and another rule refuses.
    return rule == 3 || ((rule == 1 || rule == 2) && pile->CanMoveRunFrom(card));
}

std::vector<SolHand*> SolKitTable::Targets(SolCard* card) {
    std::vector<SolHand*> targets;
    solkit_tests::AddTargets(Game(), card, targets);
    return targets;
}

std::vector<SolKitAction> SolKitTable::LegalActions() {
    std::vector<SolKitAction> actions;
    actions.reserve(32);
    LegalActions(actions);
    return actions;
}

// Builds the list from the table as it lies, with undo last. The actions hold plain pointers to
// cards, piles and buttons, so list again after acting. A finished game gives an empty list.
void SolKitTable::LegalActions(std::vector<SolKitAction>& actions) {
    actions.clear();
    Solitaire_Game& game = Game();
    if (game.m_bGameOver) return;
    if (m_variant.removals)
        for (const std::array<SolCard*, 2>& removal : m_variant.removals(game))
            actions.push_back({SolKitAction::CLICK, removal[0], nullptr, nullptr, removal[1]});
    std::vector<SolHand*>& targets = m_targets;
    // Found once before the loop; it decides the double clicks, while the drags come from asking
    // the piles.
    const SolPlayableCards& playable = game.FindPlayableCards();
    for (int p = 0; p < game.GetPileCount() && !m_variant.removals; ++p) {
        SolHand* pile = game.GetHand(p);
        if (!pile) continue;
        for (int c = 0; c < pile->Size(); ++c) {
            SolCard* card = pile->GetCard(c);
            if (!CanPickUp(card)) continue;
            targets.clear();
            solkit_tests::AddTargets(game, card, targets);
            // One drag for each pile that takes the card, so a card with three targets appears
            // three times, and a random choice favours it accordingly.
            for (SolHand* target : targets) actions.push_back({SolKitAction::DRAG, card, target, nullptr});
            if (playable.Has(card)) actions.push_back({SolKitAction::DOUBLE_CLICK, card, nullptr, nullptr});
        }
    }
    // Strategy's stock turns nothing while its one-card flip pile holds a card.
    const bool flipFull = game.GetType() == 32 && game.GetHand(8)->Size() > 0;
    if (SolStock* stock = game.GetStock(); stock && stock->IsVisible() && stock->CanDraw() && !flipFull &&
                                           (!m_variant.stockDeals || m_variant.stockDeals(game)))
        actions.push_back({SolKitAction::STOCK, nullptr, nullptr, nullptr});
    for (kivButton* button : Buttons()) actions.push_back({SolKitAction::BUTTON, nullptr, nullptr, button});
    // An enabled button is not enough: at move 0 there is nothing to take back, and an undo listed
    // there would change nothing, which the player reports as a failure.
    if (kivButton* undo = game.GetUndoButton();
        undo && undo->IsVisible() && undo->IsEnabled() && game.GetDeck()->m_nMoveCounter > 0)
        actions.push_back({SolKitAction::UNDO, nullptr, nullptr, nullptr});
}

void SolKitTable::Act(const SolKitAction& action) {
    switch (action.eKind) {
        case SolKitAction::DRAG:
            Drag(action.pCard, action.pTarget);
            break;
        case SolKitAction::DOUBLE_CLICK:
            DoubleClick(action.pCard);
            break;
        case SolKitAction::STOCK:
            ClickStock();
            break;
        case SolKitAction::BUTTON:
            Press(action.pButton);
            break;
        case SolKitAction::UNDO:
            Undo();
            break;
        case SolKitAction::CLICK:
            Click(action.pCard);
            // The first click has settled by now, so the second card is clicked on the table the
            // first one left.
            if (action.pSecond) Click(action.pSecond);
            break;
    }
}

void SolKitTable::Click(SolCard* card) {
    // The press lands a little inside the card's corner. A game may act on the press alone; the
    // card is released only if the press began a drag.
    Game().PickUpCard(card, card->GetX() + 4, card->GetY() + 4);
    if (card->IsDragged()) Game().DropCard(card);
    Settle();
}

// The answer is read from where the card lies after settling. False therefore does not prove that
// nothing moved: a card that landed and was then carried on by an automatic move also gives false.
bool SolKitTable::Drag(SolCard* card, SolHand* target) {
    if (m_room.drag) {
        m_room.drag(card, target);
        return card->GetPile() == target;
    }
    if (!DragSolitaireCard(Game(), card, target)) return false;
    Settle();
    return card->GetPile() == target;
}

void SolKitTable::DoubleClick(SolCard* card) {
    if (m_room.doubleClick) return m_room.doubleClick(card);
    Game().AutoMoveCard(card, card->GetX() + 2, card->GetY() + 2);
    Settle();
}

bool SolKitTable::ClickStock() {
    SolStock* stock = Game().GetStock();
    if (!stock) return false;
    // Read before the click, since the result is whether the count changed. A click that leaves
    // the same count returns false, as does a game without a stock.
    const int count = stock->GetCount();
    if (m_room.clickStock) {
        m_room.clickStock();
        return stock->GetCount() != count;
    }
    ClickSolitaireStock(*stock);
    Settle();
    return stock->GetCount() != count;
}

void SolKitTable::Press(kivButton* button) {
    if (m_room.press) return m_room.press(button);
    button->Click();
    Settle();
}

void SolKitTable::Undo() {
    if (m_room.undo) return m_room.undo();
    Game().PressUndo();
    Settle();
}

std::vector<uint8_t> SolKitTable::Save() {
    std::vector<uint8_t> record(static_cast<size_t>(Game().GetSaveRecordSize()));
    Game().WriteSaveRecord(record.data());
    return record;
}

// The record is passed without its length, so it must be a whole one, written by a game of the
// same type.
void SolKitTable::Restore(const std::vector<uint8_t>& record) {
    Game().RestoreSaveRecord(record.data());
    Settle();
}

std::string SolKitTable::SaveAndRestore() {
    const std::vector<uint8_t> first = Save();
    // The record goes into a second game, as the room restores into a new one; this game
    // plays on with its history.
    SolKitTable twin(m_variant);
    // Options are not taken for granted from the record: the twin gets this game's block before
    // restoring, so both play by the same rules. In the room the block belongs to the room's host.
    const uint8_t* options = m_room.game ? Game().GetHost().GetGameData() : m_host.m_block;
    if (options) std::memcpy(twin.m_host.m_block, options, sizeof(twin.m_host.m_block));
    twin.m_host.m_nGameTime = m_host.m_nGameTime;
    twin.Restore(first);
    const std::vector<uint8_t> second = twin.Save();
    // Equal sizes are settled first, so the byte comparison below cannot run past the second
    // record.
    if (second.size() != first.size()) return "the record changed its size";
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(first[i]) + " then " +
                   std::to_string(second[i]);
    // Matching bytes do not show that the restored table is sound, so the twin must also pass the
    // full check and show the same layout.
    const std::string broken = twin.Check();
    if (!broken.empty()) return "restored: " + broken;
    if (twin.Layout() != Layout()) return "the restored layout differs";
    return "";
}

// Counts who holds each card, then compares that with what the card says of itself, and leaves the
// variant's own check to the end. The first broken rule is returned, so one fault gives one
// message. The deck must not exceed kSolMaxCards, as the arrays are indexed by serial.
std::string SolKitTable::Check() {
    Solitaire_Game& game = Game();
    Solitaire_Deck& deck = *game.GetDeck();
    // The piles holding each card (by its serial), from one pass over the piles: a pile counts
    // once however often it holds the card, and the last pile holding it is its holder.
    std::array<int, kSolMaxCards> holdersOf{}, lastPileOf;
    std::array<SolHand*, kSolMaxCards> holderOf{};
    // Pile 0 is a real pile, so "not seen yet" has to be -1.
    lastPileOf.fill(-1);
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* pile = game.GetHand(p);
        if (!pile) continue;
        for (int c = 0; c < pile->Size(); ++c) {
            const SolCard* card = pile->GetCard(c);
            const int serial = card ? card->GetSerial() : -1;
            // A null entry gets serial -1 and is passed over here, as is a serial outside the
            // deck.
            if (serial < 0 || serial >= deck.Size()) continue;
            const size_t i = static_cast<size_t>(serial);
            // A card twice in pile 3 counts as one holder; a card in piles 3 and 5 counts as two
            // and fails below.
            if (lastPileOf[i] == p) continue;
            lastPileOf[i] = p;
            ++holdersOf[i];
            holderOf[i] = pile;
        }
    }
    int unplaced = 0;
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        const size_t serial = static_cast<size_t>(card->GetSerial());
        const int holders = holdersOf[serial];
        SolHand* holder = holderOf[serial];
        if (!card->IsPlaced()) {
            ++unplaced;
            // A card out of play must be free on both sides: no pile lists it, and the card itself
            // names neither a pile nor an owner.
            if (holders != 0 || card->GetPile() || card->GetOwner() != -1)
                return "card " + std::to_string(i) + " is out of play but lies in a pile";
            continue;
        }
        // The two exceptions to "one pile each" come before the count is judged: cards laid beside
        // the piles, and cards that left the table, which must also be hidden.
        if (holders == 0 && m_variant.fixed && m_variant.fixed(card)) continue;
        if (holders == 0 && m_variant.bCardsLeaveTable && !card->GetPile() && !card->IsVisible()) continue;
        // Catches a lost card (0) as well as a doubled one (2 or more). Past this line the holder
        // is not null.
        if (holders != 1)
            return "card " + std::to_string(i) + " lies in " + std::to_string(holders) + " piles";
        if (card->GetPile() != holder || card->GetOwner() != holder->GetId())
            return "card " + std::to_string(i) + " names the wrong pile";
    }
    // With 52 cards and 28 of them placed, the stock must count 24. A game without a stock skips
    // this.
    if (SolStock* stock = game.GetStock(); stock && stock->GetCount() != unplaced)
        return "the stock counts " + std::to_string(stock->GetCount()) + " for " + std::to_string(unplaced);
    if (game.m_bMoveUnderWay) return "a move is left under way";
    if (m_variant.bTopsFaceUp)
        for (int p = 0; p < game.GetPileCount(); ++p)
            if (SolCard* top = game.GetHand(p) ? game.GetHand(p)->GetTopCard() : nullptr;
                top && !top->IsFaceUp())
                return "pile " + std::to_string(p) + " shows its back on top";
    return m_variant.check ? m_variant.check(game) : "";
}

SolKitLayout SolKitTable::Layout() {
    SolKitLayout layout;
    Layout(layout);
    return layout;
}

void SolKitTable::Layout(SolKitLayout& layout) {
    layout.clear();
    Solitaire_Game& game = Game();
    layout.reserve(static_cast<size_t>(game.GetPileCount() + game.GetDeck()->Size() + 1));
    for (int p = 0; p < game.GetPileCount(); ++p) {
        // A negative mark opens each pile: -1 for pile 0, -2 for pile 1. Card numbers are never
        // negative, so moving a card across a pile boundary shows even when the order of the cards
        // stays the same. A null pile leaves just its mark.
        layout.push_back(-1 - p);
        if (SolHand* pile = game.GetHand(p))
            for (int c = 0; c < pile->Size(); ++c)
                layout.push_back(pile->GetCard(c)->GetPackedCard() * 2 +
                                 (pile->GetCard(c)->IsFaceUp() ? 1 : 0));
    }
    // The count shows a change in the stock without telling which cards lie there; -1 stands for
    // no stock.
    layout.push_back(game.GetStock() ? game.GetStock()->GetCount() : -1);
}

// ---- The player

std::string SolKitPlayer::Describe(const SolKitAction& action) {
    // Indexed by the action's kind, so the names must keep the order of SolKitAction::Kind.
    static const char* const kKinds[] = {"drag", "double click", "stock", "button", "undo", "click"};
    std::string text = kKinds[action.eKind];
    // The card must lie on a pile, since its place and pile are read through it. The place counts
    // from 1 at the bottom: "3 of 5" is index 2.
    if (action.pCard)
        text += " of card " + std::to_string(action.pCard->GetPackedCard()) + " at " +
                std::to_string(action.pCard->GetX()) + "," + std::to_string(action.pCard->GetY()) + ", " +
                std::to_string(action.pCard->GetPile()->IndexOfCard(action.pCard) + 1) + " of " +
                std::to_string(action.pCard->GetPile()->Size()) + " on pile " +
                std::to_string(action.pCard->GetPile()->GetId());
    if (action.pTarget) text += " onto pile " + std::to_string(action.pTarget->GetId());
    if (action.pSecond) text += " and card " + std::to_string(action.pSecond->GetPackedCard());
    return text;
}

bool SolKitPlayer::Fail(const std::string& what) {
    // ADD_FAILURE records the failure and lets the test run on, so the caller has to stop by
    // itself. "return Fail(...), outcome" does both: the comma reports first, then yields the
    // outcome.
    ADD_FAILURE() << "type " << m_table.Variant().nType << " seed " << m_nSeed << " action " << m_nAction
                  << ": " << what;
    return false;
}

// Plays forward to the end or the cap, then undoes everything and compares with the deal. All
// choices come from one seeded generator, so adding, dropping or reordering a draw changes the
// rest of the game for that seed. Where a broken rule returns early, the outcome keeps its
// defaults: no ending set and hash 0.
SolKitOutcome SolKitPlayer::Play(int actionCap, int saveEvery) {
    SolKitOutcome outcome;
    Solitaire_Game& game = m_table.Game();
    uint64_t hash = 1469598103934665603ull;
    // The claim and other questions: yes or no by the seed.
    m_table.Host().m_nBoxAnswer = m_random() % 2 ? plat::IDYES : plat::IDNO;
    SolKitLayout dealt = m_table.Layout();
    // Checked before the first action, so that a bad deal is not blamed on a move.
    if (std::string broken = m_table.Check(); !broken.empty()) {
        Fail("dealt: " + broken);
        return outcome;
    }
    for (m_nAction = 0; m_nAction < actionCap && !game.m_bGameOver; ++m_nAction) {
        // Now and then a drop no pile takes: nothing may change.
        if (m_random() % 8 == 0) {
            // Tries the first pile whose top card can be picked up, and that one alone. If the
            // random pile is missing, the card's own or one that takes the card, the test is
            // dropped for this round.
            for (int p = 0; p < game.GetPileCount(); ++p) {
                SolHand* pile = game.GetHand(p);
                SolCard* card = pile ? pile->GetTopCard() : nullptr;
                if (!card || !m_table.CanPickUp(card)) continue;
                const std::vector<SolHand*> targets = m_table.Targets(card);
                SolHand* wrong = game.GetHand(static_cast<int>(m_random() % game.GetPileCount()));
                if (!wrong || wrong == pile ||
                    std::find(targets.begin(), targets.end(), wrong) != targets.end())
                    break;
                m_table.Layout(m_before);
                // The move counter is compared along with the layout, since a refused drop could
                // leave the cards alone and still record a move to undo.
                const int moves = game.GetDeck()->m_nMoveCounter;
                if (m_table.Drag(card, wrong))
                    return Fail("pile " + std::to_string(wrong->GetId()) + " took a card it refuses"),
                           outcome;
                m_table.Layout(m_after);
                if (m_after != m_before || game.GetDeck()->m_nMoveCounter != moves)
                    return Fail("a refused drop changed the table"), outcome;
                break;
            }
            // The refused drop ran the end-of-move test, which may have ended the game.
            if (game.m_bGameOver) break;
        }
        std::vector<SolKitAction>& actions = m_actions;
        m_table.LegalActions(actions);
        // all_of is true for an empty list too, so this covers both no action at all and nothing
        // but undo.
        const bool onlyUndo = std::all_of(actions.begin(), actions.end(), [](const SolKitAction& a) {
            return a.eKind == SolKitAction::UNDO;
        });
        if (onlyUndo) {
            Fail("no legal action, yet the game goes on");
            break;
        }
        // Undo now and then; otherwise any other legal action.
        std::vector<SolKitAction>& plays = m_plays;
        plays.clear();
        for (const SolKitAction& a : actions)
            if (a.eKind != SolKitAction::UNDO) plays.push_back(a);
        // The lists differ in size just when undo was offered. It is then taken about once in 16,
        // so games still move forward.
        const bool undo = plays.size() < actions.size() && m_random() % 16 == 0;
        // plays cannot be empty here, because the test above has already left the loop in that
        // case.
        const SolKitAction action =
            undo ? SolKitAction{SolKitAction::UNDO} : plays[m_random() % plays.size()];
        SolKitLayout& before = m_before;
        m_table.Layout(before);
        m_table.Act(action);
        // Packs the kind from bit 16, the card's deck index from bit 8 and the target's id below,
        // each of the last two plus one so that 0 means none. A drag (kind 0) of deck card 4 onto
        // pile 2 gives 5 * 256 + 3 = 1283. Indexes are used because pointers differ from run to
        // run.
        solkit_tests::Mix(
            hash, static_cast<uint64_t>(action.eKind) << 16 |
                      static_cast<uint64_t>(action.pCard ? game.GetDeck()->IndexOf(action.pCard) + 1 : 0)
                          << 8 |
                      static_cast<uint64_t>(action.pTarget ? action.pTarget->GetId() + 1 : 0));
        SolKitLayout& after = m_after;
        m_table.Layout(after);
        if (after == before) return Fail("a legal action changed nothing: " + Describe(action)), outcome;
        // (Unless the game then finished itself: the card went on home, or left the table.)
        const bool leftTable = m_table.Variant().bCardsLeaveTable && action.pCard &&
                               !action.pCard->GetPile() && !action.pCard->IsVisible();
        if (action.eKind == SolKitAction::DRAG && action.pCard->GetPile() != action.pTarget &&
            !game.m_bGameOver && !leftTable)
            return Fail("a drag onto a pile that takes the card did not land"), outcome;
        for (int value : after) solkit_tests::Mix(hash, static_cast<uint64_t>(value));
        // An action that leaves nothing to undo (a redeal) is where undoing stops from now on.
        if (action.eKind != SolKitAction::UNDO && game.GetDeck()->m_nMoveCounter == 0) dealt = after;
        if (std::string broken = m_table.Check(); !broken.empty()) return Fail(broken), outcome;
        // With saveEvery at 97 the save is tried after actions 96, 193 and so on, counted from 0.
        // Zero or less turns it off.
        if (saveEvery > 0 && m_nAction % saveEvery == saveEvery - 1)
            if (std::string broken = m_table.SaveAndRestore(); !broken.empty())
                return Fail("save: " + broken), outcome;
    }
    outcome.nActions = m_nAction;
    // The ending is read before the undoing below takes the game back from it.
    outcome.bWon = game.m_bGameOver && game.IsWon();
    outcome.bLost = game.m_bGameOver && !game.IsWon();
    outcome.bCapped = !game.m_bGameOver;
    if (std::string broken = m_table.SaveAndRestore(); !broken.empty()) Fail("save at the end: " + broken);
    // Back to the deal.
    for (int guard = 0; guard < 20000 && game.GetDeck()->m_nMoveCounter > 0; ++guard) m_table.Undo();
    if (game.GetDeck()->m_nMoveCounter != 0) Fail("undo stopped short of the deal");
    if (m_table.Layout() != dealt) Fail("undoing every move did not give the deal back");
    if (std::string broken = m_table.Check(); !broken.empty()) Fail("undone: " + broken);
    // The ending goes into the hash as well: 1 won, 2 lost, 3 neither.
    solkit_tests::Mix(hash, outcome.bWon ? 1 : outcome.bLost ? 2 : 3);
    outcome.nHash = hash;
    return outcome;
}

}  // namespace sol_kit
