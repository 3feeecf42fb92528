/*
 * Walks sudoku candidate chains depth first and passes their ends to two end checks. A start
 * routine puts the first cells into chain_ and calls level, which picks a step and calls extended;
 * that judges the new end through handOver, then recurses into the next level. Every depth shares
 * chain_, the b7 marks and the cell labels. links_ is built once per run, while live_ is refreshed
 * after a check sets cv50, so later bivalue steps follow the changed candidates.
 */
#include "techniques/matching_chains/plain_search.h"

#include "techniques/matching_chains/match_common.h"

namespace match {

namespace {

class PlainSearch {
public:
    PlainSearch(RunContext& ctx, const PlainConfig& cfg) : ctx_(ctx), t_(ctx.表13), cfg_(cfg) {
        ctx_.vc40 = 1;
        v_.beginRun(cfg.af31, cfg.af32, cfg.af33, cfg.af34, cfg.af35, cfg.af36, cfg.af37, cfg.af38);
        buildLinkTable(ctx_, links_, false);
        m_.load(t_);
        live_.refresh(t_);
    }

    void linkStarts() {
        for (int s = 0; s < 81; ++s)
            for (int u = 1; u <= 3; ++u)
                for (int d = 1; d <= 9; ++d) {
                    if (!links_.value(s, u, d) || t_.rec[s].b[0] >= 8) continue;
                    m_.b7.clear();
                    const LinkTable::Places& p = links_.of(s, u, d);
                    const int partner = p.at[0] == s ? p.at[1] : p.at[0];
                    v_.setStart(t_.rec[s], d);
                    m_.b7.set(s);
                    m_.b7.set(partner);
                    setLabel(t_.rec[s], d);
                    setLabel(t_.rec[partner], d);
                    chain_[0] = static_cast<uint8_t>(s);
                    chain_[1] = static_cast<uint8_t>(partner);
                    m_.clearLevelFlags(1);
                    level(1, partner, d, 2, setOfChain(chain_.data(), 2));
                    m_.b7.clear();
                }
        finish();
    }

    void bivalueStarts() {
        m_.b6.clear();
        for (;;) {
            // Read afresh each round because handOver may refresh live_: a cell that turns bivalue
            // during the run still gets its turn, and b6 keeps a used cell from starting again.
            const int s = live_.bivalue.without(m_.b6).first();
            if (s < 0) break;
            Cell& start = t_.rec[s];
            m_.b6.set(s);
            m_.b7.set(s);
            const int low = otherDigit(start, 0), high = otherDigit(start, low);
            start.c6 = {static_cast<char>('0' + low), static_cast<char>('0' + high)};
            chain_[0] = static_cast<uint8_t>(s);
            // With digits 3 and 7, one pass starts on 3 and leaves the cell carrying 7, the other
            // starts on 7 and carries 3.
            for (int pass = 0; pass < 2; ++pass) {
                v_.setStart(start, pass == 0 ? low : high);
                m_.clearLevelFlags(0);
                level(0, s, pass == 0 ? high : low, 1, CellSet::of(s));
            }
        }
        finish();
    }

private:
    // The search works on its own copies of the marks and of vc40, so both start routines must end
    // here for the table and the context to receive them.
    void finish() {
        m_.store(t_);
        marks_.store(t_);
        t_.openAfresh();
        ctx_.vc40 = v_.vc40;
    }

    // Runs search level L from end cell `end` carrying `digit`; the chain is chain_[0..len),
    // its cells `onChain`.
    void level(int L, int end, int digit, int len, const CellSet& onChain) {
        const unsigned kinds = cfg_.kinds[L];
        const CellSet& sees = peerSet(end);
        for (int kind = 1; kind <= 3; ++kind) {
            if (!(kinds & (1u << kind))) continue;
            const int flag = kind + 1;
            CellSet& flagged = m_.flag[flag][L];
            for (;;) {
                // The candidates are recomputed on each turn because deeper levels change b7 and
                // do not restore it on return. Flags are kept per level, so recursion leaves this
                // level's flags alone.
                const int near = (links_.carriers[kind][digit] & sees).without(m_.b7).without(flagged).first();
                if (near < 0) break;
                flagged.set(near);
                int partner = -1;
                const LinkTable::Places& p = links_.of(near, kind, digit);
                for (int i = 0; i < p.n && partner < 0; ++i)
                    if (!m_.b7.test(p.at[i]) && !flagged.test(p.at[i])) partner = p.at[i];
                // Ends this whole kind at this level, not just this near cell; near cells not yet
                // tried are dropped.
                if (partner < 0) break;
                flagged.set(partner);
                setLabel(t_.rec[partner], digit);
                appendLabel(t_.rec[near], digit);
                chain_[len] = static_cast<uint8_t>(near);
                chain_[len + 1] = static_cast<uint8_t>(partner);
                CellSet longer = onChain;
                longer.set(near);
                longer.set(partner);
                // A pair step adds two cells, near and partner; bivalue and switch steps add one.
                extended(L, partner, digit, len + 2, longer);
            }
        }
        if (kinds & kBivalue) {
            CellSet& flagged = m_.flag[1][L];
            for (;;) {
                const int q = (live_.has[digit] & live_.bivalue & sees).without(m_.b7).without(flagged).first();
                if (q < 0) break;
                flagged.set(q);
                Cell& cell = t_.rec[q];
                const int other = otherDigit(cell, digit);
                cell.c6 = {static_cast<char>('0' + digit), static_cast<char>('0' + other)};
                chain_[len] = static_cast<uint8_t>(q);
                extended(L, q, other, len + 1, onChain | CellSet::of(q));
            }
        }
        if (kinds & kSwitch) {
            // The end's link fields of the other digits, in field order (bit 9 * (u - 1) + d - 1).
            const uint32_t sameDigit = digit >= 1 && digit <= 9 ? uint32_t{0x40201} << (digit - 1) : 0;
            // The mask drops the carried digit in all three unit kinds: digit 5 gives bits 4, 13
            // and 22. Bit 13 would decode below as u = 13 / 9 + 1 = 2 and to = 13 % 9 + 1 = 5.
            for (uint32_t fields = links_.fields[end] & ~sameDigit; fields; fields &= fields - 1) {
                const int b = __builtin_ctz(fields);
                const int u = b / 9 + 1, to = b % 9 + 1;
                int partner = -1;
                const LinkTable::Places& p = links_.of(end, u, to);
                for (int i = 0; i < p.n && partner < 0; ++i)
                    if (!m_.b7.test(p.at[i])) partner = p.at[i];
                // The first field without a free partner also ends the search of the fields after
                // it.
                if (partner < 0) break;
                setLabel(t_.rec[partner], to);
                appendLabel(t_.rec[end], to);
                chain_[len] = static_cast<uint8_t>(partner);
                extended(L, partner, to, len + 1, onChain | CellSet::of(partner));
            }
        }
    }

    // A new end at level L: hand it over, then enter the next level from it.
    void extended(int L, int end, int digit, int len, const CellSet& onChain) {
        // Judging comes before descending, so a removal found at this end is already in live_ when
        // the next level picks its steps.
        if (L >= cfg_.firstJudged) handOver(end, digit, len, onChain);
        if (L < cfg_.deepest) {
            // Drops marks left by branches searched earlier, so that the next level excludes just
            // the cells of this chain.
            m_.b7 = onChain;
            m_.clearLevelFlags(L + 1);
            level(L + 1, end, digit, len, onChain);
        }
    }

    // Ends on the start digit go to one check, ends on another digit in a cell that sees the start
    // go to the other, and the rest are ignored. Each check has a cheaper test first, so the chain
    // string is written only when a removal is possible.
    void handOver(int end, int digit, int len, const CellSet& onChain) {
        const Cell& e = t_.rec[end];
        v_.vc01 = e.c1;
        v_.vc02 = e.c2;
        v_.vc03 = e.c3;
        v_.vc04 = e.a0;
        v_.vc05 = digit;
        v_.vc07.clear();
        v_.cv50 = 0;
        const int start = recordOf(v_.cv04);
        if (digit == v_.startDigit()) {
            marks_.reached(chain_.data(), len);
            if (!sameDigitCheckCanRemove(live_, start, end, digit, onChain)) return;
            writeChainString(v_.vc06, chain_.data(), len);
            程序02(t_, v_);
        } else if (v_.endSeesStart()) {
            if (!crossDigitCheckCanRemove(t_, start, end, v_.startDigit(), digit)) return;
            writeChainString(v_.vc06, chain_.data(), len);
            程序03(t_, v_);
        }
        if (v_.cv50 == 1) live_.refresh(t_);
    }

    RunContext& ctx_;
    CellTable& t_;
    // Held by reference, so the config must outlive the search. Its kinds array has seven entries,
    // which limits deepest to 6.
    const PlainConfig& cfg_;
    LinkTable links_;
    SearchMarks m_;
    LiveCandidates live_;
    ChainMarks marks_;
    ChainVars v_;
    // Needs no undo on return: a step writes from its own len upward, leaving the shorter chain
    // before it intact. A link start with six pair levels uses 2 + 6 * 2 = 14 entries.
    std::array<uint8_t, 64> chain_{};
};

}  // namespace

void runLinkStartSearch(RunContext& ctx, const PlainConfig& cfg) { PlainSearch(ctx, cfg).linkStarts(); }

void runBivalueStartSearch(RunContext& ctx, const PlainConfig& cfg) { PlainSearch(ctx, cfg).bivalueStarts(); }

}  // namespace match
