// The five chain programs over the relation table on fixed boards: boards reached from real
// puzzles and planted boards, each checked against its solution. Expected results were
// checked by hand against the chain rules.

#include <gtest/gtest.h>

#include "tests/als/als_support.h"
#include "tests/support/case_names.h"

using namespace als_test;

namespace {

// Tokens and solution run row by row over 81 cells, separated by blanks in the tokens. A bare
// digit is a filled cell; brackets mark an empty one with its candidates, even around a single
// digit such as [7]. The row literals are joined by the compiler, so the blank ending each row
// keeps two rows' tokens apart. Every empty cell must hold its solution digit, or ProgramRun
// reports a removal that no program made.
struct Board {
    const char* tokens;
    const char* solution;
};

// Real boards (after singles and the basic steps).
const Board kBoard162 = {
    "[4679] [3469] [3479] 1 2 [369] 5 [478] [678] "
    "2 [346] [1347] 8 5 [36] 9 [47] [167] "
    "8 [569] [159] 7 4 [69] 2 3 [16] "
    "[69] 1 2 4 [369] 7 [368] [58] [568] "
    "[4567] [3456] [3457] 2 [36] 8 [367] 1 9 "
    "[679] [3689] [3789] 5 [369] 1 [367] 2 4 "
    "3 [458] [458] 9 1 2 [78] 6 [578] "
    "[59] 2 [589] 6 7 4 1 [58] 3 "
    "1 7 6 3 8 5 4 9 2 ",
    "493126578267853941851749236612497385534268719789531624345912867928674153176385492"};
// Cells 41, 51, 52, 53 hold only 4, 5, 6, 7, 9, and 25, 45, 55 hold only 3, 4, 6, 9. Row 4 gives 4
// to one side only and row 5 does the same for 6, so at most seven digits fill seven cells and
// each is locked. Cell 59 loses 7, whose places 51, 52, 53 it sees along row 5, but keeps 5, which
// 41 may take.
const Board kBoard184 = {
    "3 9 1 6 7 4 8 5 2 "
    "8 2 [4567] [359] [39] 1 [479] [679] [4679] "
    "[4567] [457] [4567] [59] 2 8 3 1 [4679] "
    "[459] 1 3 7 [49] [59] 6 2 8 "
    "[5679] [57] [5679] 8 [369] 2 1 4 [3579] "
    "2 [4578] [456789] 1 [3469] [359] [579] [379] [3579] "
    "1 6 2 4 5 [379] [79] 8 [379] "
    "[4579] [3457] [4579] [39] 8 [3679] 2 [3679] 1 "
    "[79] [378] [789] 2 1 [3679] [4579] [3679] [345679] ",
    "391674852825391476746528319513749628679832145284165793162453987457986231938217564"};
// With 6 in cell 79, cell 88 must be 5 and 89 must be 2. Then 83 is 6, 53 is 4, 93 is 9, 99 is 4
// and 69 is 6, a second 6 in column 9. So 79 can't be 6, and 93 = [49] is the bivalue cell the
// chain passes through.
const Board kBoard165 = {
    "6 9 7 5 4 2 3 8 1 "
    "4 3 5 6 8 1 2 9 7 "
    "8 2 1 3 7 9 [46] [456] [456] "
    "7 1 3 9 6 4 5 2 8 "
    "9 5 [46] 1 2 8 [46] 7 3 "
    "2 [46] 8 7 5 3 9 1 [46] "
    "1 [46] [2469] 8 3 5 7 [46] [2469] "
    "3 8 [26] 4 9 7 1 [56] [256] "
    "5 7 [49] 2 1 6 8 3 [49] ",
    "697542381435681297821379654713964528956128473248753916169835742382497165574216839"};
// If 14 is not 3 it is 8, which makes 25 a 9, 85 a 4 and 86 a 3, so 3 is in 14 or 86. Cells 26, 36
// and 84 each see both ends. The switches happen inside 25 (8 to 9) and 85 (9 to 4), and the
// expected cause names each of these cells twice.
const Board kBoard177 = {
    "[347] 5 2 [38] [478] 1 6 9 [38] "
    "[39] 6 1 2 [89] [35] 4 7 [358] "
    "[3479] [389] [389] [359] [4679] [34567] 2 1 [35] "
    "2 [89] 6 1 3 [59] [58] 4 7 "
    "1 [37] 4 [58] [678] [567] [35] 2 9 "
    "5 [3789] [389] 4 2 [79] [38] 6 1 "
    "[39] 1 [39] 6 5 2 7 8 4 "
    "8 2 7 [39] [49] [34] 1 5 6 "
    "6 4 5 7 1 8 9 3 2 ",
    "452871693361295478798364215286139547174586329539427861913652784827943156645718932"};
// Planted boards: every empty cell holds its solution digit.
const Board kPlantedXz = {
    "[9] 2 7 5 4 [138] 6 [39] [13] "
    "1 5 3 [689] [67] [68] 2 [479] [478] "
    "[49] 6 8 [12] [39] [23] [459] [159] [137] "
    "[28] [89] 1 7 [68] [458] [45] [346] [346] "
    "[69] 3 4 [129] [69] [16] [57] 8 [57] "
    "[57] [78] [5] [34] [56] [36] 1 2 9 "
    "[238] 1 6 [248] [235] 9 [457] [47] [47] "
    "[358] [489] [29] [236] 1 7 [458] [459] [46] "
    "[58] [479] [59] [468] [568] [468] 3 [149] 2 ",
    "927548631153976248468132957291785463634291785785463129316829574542317896879654312"};
// The loop links 8 in cell 35 with the group 36 and 38 along row 3. Cell 16 sees 35 and 36 through
// box 2 but not 38, and the solution has 8 in both 16 and 38. Treating the group as seen because
// one of its cells is would therefore cost 16 its right digit.
const Board kPlantedLoop3 = {
    "2 3 [14] [14] 5 [68] 9 [467] [178] "
    "8 [46] [149] 7 [249] [129] [23] [35] [135] "
    "[149] 5 7 [39] [189] [268] [26] [168] [34] "
    "3 [78] [48] 6 [14] [149] 5 [489] 2 "
    "[14] [124] 6 [489] 3 5 7 [148] [148] "
    "[45] 9 [15] [128] 7 [248] [14] [134] 6 "
    "6 [147] [39] [19] [149] [79] 8 2 [135] "
    "[79] [18] [29] 5 6 [38] [134] [134] [79] "
    "[145] [12] [149] [28] [128] [249] [346] [47] [34] ",
    "231458967864729351957316284378641592126935748495872136643197825782563419519284673"};
// Here 4 links the group 59 and 79 with the bivalue cell 89 down column 9. Cell 78 shares box 9
// with 79 and 89 but doesn't see 59, where the solution puts 4, so 78 must keep its own 4.
const Board kPlantedLoopQ = {
    "[29] 7 8 4 [236] [36] 1 5 [39] "
    "[49] [356] [49] [578] [167] [156] [37] 2 [378] "
    "[25] 1 [23] [258] [578] 9 4 [78] [368] "
    "[59] [25] 1 3 [245] [45] [257] 6 [48] "
    "3 [58] 6 [15] [59] 7 [29] [19] [249] "
    "[79] 4 [279] 6 [189] [15] [59] 3 [578] "
    "8 9 5 [17] [134] 2 6 [147] [14] "
    "1 [23] [24] [59] [345] [456] 8 [79] [34] "
    "6 [23] [47] [17] [349] 8 [259] [149] [12] ",
    "278463159469815327513279486951324768386597214742681935895732641124956873637148592"};
// The chain expected here ends on 9: if 35 is not 9 it is 3, so 33 is 7, 53 is 4 and 51 is 9. Cell
// 31 sees 35 along row 3 and 51 down column 1, and so can't be 9. The digit that has to survive is
// the 3 of cell 15.
const Board kPlantedSwitch = {
    "[236] [27] [48] 1 [347] [237] [578] 9 [578] "
    "[48] [179] [789] 5 [479] [79] 2 3 6 "
    "[59] [26] [37] [236] [39] 8 4 1 [57] "
    "[18] [57] [239] [37] 6 [379] [79] [478] [145] "
    "[49] [179] [47] [48] 2 5 [189] 6 3 "
    "[348] [167] [389] [34] [17] [179] [179] [578] 2 "
    "7 4 1 [36] 8 [36] [59] 2 [59] "
    "[26] 8 [26] 9 5 4 3 [7] [17] "
    "[259] [235] [235] [23] [137] [12] 6 [45] [58] ",
    "674132895819547236523698417152763984497825163368419752741386529286954371935271648"};
const Board kBoard210 = {
    "7 9 8 [126] 3 [256] 4 [125] [12] "
    "[1456] 2 [456] [1469] 7 [4569] [156] 8 3 "
    "[1456] [145] 3 [1246] [156] 8 [1256] 7 9 "
    "9 [478] 2 5 [168] [46] 3 [14] [1478] "
    "[458] 6 [457] [148] 2 3 [1578] 9 [1478] "
    "3 [458] 1 [48] 9 7 [258] [245] 6 "
    "[124568] [14578] [4567] 3 [568] [256] 9 [124] [12478] "
    "[1258] 3 [57] [2789] 4 [259] [1278] 6 [1278] "
    "[2468] [478] 9 [2678] [68] 1 [278] 3 5 ",
    "798635421126974583453218679972586314564123897381497256617352948835749162249861735"};
const Board kBoard181 = {
    "5 [2367] [2469] 8 [3469] [23469] [1267] [1237] [2367] "
    "[3678] [23678] [268] 1 [36] 5 9 4 [23678] "
    "1 [2368] [24689] 7 [3469] [23469] 5 [238] [2368] "
    "[468] 9 3 [46] 5 7 [12468] [128] [2468] "
    "[4678] [1678] [1468] [3469] 2 [134689] [14678] [13789] 5 "
    "[4678] [125678] [124568] [3469] [34689] [134689] [124678] [123789] [2346789] "
    "[389] [38] [89] 5 1 [3489] [2478] 6 [24789] "
    "2 4 7 [69] [689] [689] 3 5 1 "
    "[3689] [13568] [15689] 2 7 [34689] [48] [89] [489] ",
    "569842173372165948184739526893457612416328795725691834938514267247986351651273489"};
const Board kPlantedBoxTest = {
    "6 [147] 5 [147] [789] [147] 3 [89] 2 "
    "2 9 [347] [458] [36] [47] [568] 1 [46] "
    "[18] [134] [134] [36] [159] 2 7 [48] [459] "
    "[137] 6 [19] [247] [234] 8 [129] [457] [13] "
    "[137] 2 8 [345] [16] 9 [156] [57] [456] "
    "[37] 5 [34] [37] [26] [167] [126] [79] [138] "
    "[157] [137] 6 9 [18] [137] 4 2 [17] "
    "9 [17] [127] [146] [46] 5 [18] 3 [17] "
    "4 8 [123] [27] [17] [13] [159] 6 [15] ",
    "645197382297834516813652749169748253328519674754326198536981427972465831481273965"};
const Board kPlantedGroupStart = {
    "9 [45] 8 [4] 2 [6] 7 1 3 "
    "2 [14] [36] [34] [14] 7 8 [45] 9 "
    "7 [134] [3] 9 [148] 5 6 [4] 2 "
    "6 [29] 4 8 [79] [9] [59] 3 1 "
    "[5] [359] 1 6 [49] 2 [59] 7 [48] "
    "8 [39] 7 1 5 [39] 2 [46] [4] "
    "[15] [126] [256] [25] 3 [8] 4 9 [78] "
    "3 8 [29] 7 6 4 [1] [2] 5 "
    "4 [79] [259] [25] [89] 1 [3] [28] 6 ",
    "958426713246317859713985642624879531531642978897153264165238497389764125472591386"};
const Board kBoard136 = {
    "2 [36] [367] 9 [3467] 8 [46] 5 1 "
    "1 5 9 [67] [23467] [23467] [46] [478] [478] "
    "4 8 [67] 1 [67] 5 9 2 3 "
    "3 1 8 [67] 5 [467] 2 9 [47] "
    "6 2 4 8 9 [37] 1 [37] 5 "
    "7 9 5 2 1 [34] 8 [34] 6 "
    "9 7 [126] 5 [26] [126] 3 [48] [48] "
    "5 [36] [36] 4 8 9 7 1 2 "
    "8 4 [12] 3 [27] [127] 5 6 9 ",
    "237948651159632487486175923318756294624893175795214836972561348563489712841327569"};

// The chain found here shows that 78 can't be 5: with 5 there, 79 is 9 and 77 is 2, so 27 loses 2
// and shares 4 and 6 with 29. That leaves 3 for 25, 2 for 28 and 5 for 68, a second 5 in column 8.
const Board kPlantedOpenNotLoop = {
    "[6] [47] [47] 1 [36] [24] [68] [369] [56] "
    "8 [14] 9 5 [346] 7 [246] [23] [46] "
    "5 [247] 3 [26] 9 8 [46] 1 [247] "
    "[1] 5 [127] [67] [16] 3 [469] 8 [24] "
    "4 9 [17] 8 2 [5] [167] [56] [137] "
    "[13] 6 [128] 4 [1] 9 [57] [25] [127] "
    "7 [14] [14] 3 [48] 6 [259] [259] [59] "
    "2 8 6 9 5 [4] 3 7 [1] "
    "[9] 3 5 [2] 7 1 [269] 4 8 ",
    "674132895819547236523698417152763984497825163368419752741386529286954371935271648"};
const Board kPlantedNotDoubly = {
    "[468] [468] 5 [14] 9 7 [234] [238] [234] "
    "2 9 7 8 3 [4] 5 [14] [46] "
    "[48] 1 3 6 [45] 2 [79] [47] [49] "
    "1 [26] [29] [47] [47] 8 [247] [35] [23] "
    "3 [278] [28] 5 [14] 9 6 [17] [24] "
    "[567] [57] 4 3 2 [6] [17] 9 8 "
    "[458] [34] 6 9 [48] 1 [48] [28] 7 "
    "[489] [478] [29] [47] 6 5 [38] [238] 1 "
    "[489] [478] 1 2 [478] 3 [489] 6 5 ",
    "645197382297834516813652749169748253328519674754326198536981427972465831481273965"};

// Planted boards on which a chain that a taken mark excludes would be found first.
const Board kPlantedN2NotAnN1 = {
    "2 8 1 [6] 5 7 [36] [34] 9 "
    "[46] [47] 9 1 [8] 3 5 [24] [678] "
    "[7] 3 5 9 2 4 [18] [16] [8] "
    "[4] 1 7 3 9 6 [8] 5 2 "
    "9 5 6 8 1 2 7 [3] 4 "
    "3 2 8 4 7 5 9 [1] [6] "
    "1 [7] 2 5 6 8 4 9 3 "
    "8 9 3 2 4 1 [6] 7 5 "
    "5 6 4 7 3 9 2 8 1 ",
    "281657349649183527735924168417396852956812734328475916172568493893241675564739281"};
// With 1 in cell 25, 36 is 5 and 34 is 3, so 44 and 54 share 1 and 7. That makes 74 a 4, 84 a 5
// and 85 a 1, which clashes with 25 in column 5. The argument reads the same from either end, so a
// search that is barred from one direction can still reach this removal from the other.
const Board kPlantedFarEndNotTaken = {
    "4 5 6 9 7 2 1 3 8 "
    "2 3 [1] 8 [14] 6 9 7 5 "
    "9 7 8 [35] [5] [15] 6 4 2 "
    "[3] 9 4 [137] 2 [5] 8 6 [1] "
    "8 6 2 [17] 9 4 3 5 [7] "
    "7 1 5 6 [3] 8 4 2 9 "
    "5 2 9 [47] 8 3 [7] 1 6 "
    "6 [4] 7 [45] [145] 9 2 8 3 "
    "1 8 3 2 6 [7] 5 9 4 ",
    "456972138231846975978351642394725861862194357715638429529483716647519283183267594"};
// With 7 in cell 15, the cells 35, 45, 42, 82, 32, 22 and 13 are forced in turn to 9, 6, 1, 8, 2,
// 3 and 7. That puts 7 twice in row 1, so 15 can't be 7.
const Board kPlantedQNotAnN1 = {
    "6 9 [37] 5 [47] [2] [3] 8 1 "
    "4 [23] 5 6 8 1 [2] 9 7 "
    "[8] [28] 1 3 [79] [29] 6 5 4 "
    "7 [16] [3] [9] [69] 4 5 2 8 "
    "9 5 [6] 1 2 8 4 7 3 "
    "2 4 8 7 5 3 9 1 6 "
    "[1] [268] 9 [8] 3 5 7 4 [2] "
    "3 [18] [2] 4 [9] 7 [1] 6 5 "
    "5 7 4 2 1 6 8 3 9 ",
    "697542381435681297821379654713964528956128473248753916169835742382497165574216839"};
// With 6 in cell 73, the cells 71, 91, 61, 63, 62, 42 and 43 are forced in turn to 3, 4, 7, 1, 9,
// 3 and 6. Column 3 would then hold 6 twice, so 73 can't be 6.
const Board kPlantedN2NotTaken = {
    "9 5 8 6 4 3 1 2 7 "
    "1 4 [3] 2 7 5 9 8 6 "
    "[7] 6 2 8 9 1 5 4 3 "
    "5 [39] [36] 7 2 [69] 4 1 8 "
    "8 2 [16] 4 3 [6] 7 5 9 "
    "[47] [19] [17] [1] 5 8 6 3 2 "
    "[36] [19] [169] [3] 8 [49] 2 7 5 "
    "2 8 5 [9] 1 7 3 6 4 "
    "[34] 7 [4] 5 6 2 8 9 1 ",
    "958643127143275986762891543536729418821436759497158632619384275285917364374562891"};
// With 5 in cell 21, the cells 27, 17, 13, 15, 55, 53 and 61 are forced in turn to 7, 2, 9, 7, 9,
// 3 and 5. Column 1 would then hold 5 twice, so 21 can't be 5.
const Board kPlantedFarEndNotAQ = {
    "[18] 3 [29] 5 [79] [8] [27] 6 4 "
    "[158] [7] 6 4 3 2 [57] 9 [1] "
    "4 [9] [5] 1 6 [7] 3 [2] 8 "
    "7 4 1 2 8 6 9 3 5 "
    "6 8 [39] [39] [79] 5 4 1 2 "
    "[35] 2 [9] [3] 1 4 6 8 7 "
    "[3] 5 [24] 6 [2] 1 8 7 9 "
    "9 [1] 8 7 5 3 [2] 4 6 "
    "[12] 6 7 8 4 9 [1] 5 3 ",
    "132598764876432591495167328741286935683975412529314687354621879918753246267849153"};

// Every cell with a result: "id f1=.. d<d>=.. c6=.. e1=..".
std::string results(const CellTable& t) {
    // The text covers the whole table in its current order, so comparing it with the expected
    // string also fails when a cell that isn't listed got a result. The expected strings list ids
    // in ascending order, which relies on the table being back in record order after the run.
    std::string s;
    for (const Cell& c : t.rec) {
        // The id is left out until the end, so that an empty line still means the cell has nothing
        // to report.
        std::string line;
        if (!c.f[1].empty()) line += " f1=" + c.f[1];
        for (int d = 1; d <= 9; ++d)
            if (!c.d[d].empty()) line += " d" + std::to_string(d) + "=" + c.d[d];
        if (!c.c6.empty()) line += " c6=" + c.c6;
        if (!c.e[1].empty()) line += " e1=" + c.e[1];
        if (!line.empty()) s += std::to_string(c.a0) + line + "\n";
    }
    return s;
}

// Runs a program by its row the way the driver does; checks what every run must keep:
// no removal of a solution digit, the call protocol, slot 1 only, marks blank, row order.
struct ProgramRun {
    // The engine is a member so that the tests can read the table after the constructor has run
    // the program and made its checks.
    Engine e;
    bool step = false;
    // The constructor uses EXPECT_ and ADD_FAILURE throughout because googletest's fatal
    // assertions return from the function and can't be used in a constructor. A broken rule is
    // thus reported, and the calling test still goes on to its own comparisons.
    ProgramRun(const Board& b, const char* program, Order before = Order::Record) {
        candidateBoard(e, b.tokens);
        // The order is set after the board is loaded and before the program runs, so the program
        // meets the table as another row might have left it and has to establish the order it
        // needs itself.
        e.表13.setOrder(before);
        // The snapshot belongs between the setup and the run: taken earlier, it would count
        // loading and reordering as the program's doing; taken later, it would have nothing to
        // compare.
        const ProtocolSnapshot snap(e.表13);
        step = runRow(e, program, false, 0, 0);
        for (const std::string& v : protocolViolations(snap, e.表13)) ADD_FAILURE() << program << " " << v;
        // Later checks depend on this order too: NoStep compares two tables by record index, which
        // pairs the same cells only when both are in record order.
        EXPECT_EQ(e.表13.order(), Order::Record);
        EXPECT_FALSE(e.表13.hasFilter());
        const Grid sol = gridOf(b.solution);
        for (const Cell& c : e.表13.rec) {
            // Only empty cells are tested for their solution digit; a filled cell is passed over
            // here.
            if (c.c0 == 0) {
                EXPECT_TRUE(c.has(sol[recordOf(c.a0)])) << program << " removed the solution at " << c.a0;
            }
            // Results are expected in slot 1 alone, and results() prints only that slot, so text
            // in slot 2 would go unnoticed without this line.
            EXPECT_TRUE(c.f[2].empty()) << c.a0;
            for (int m : {2, 3, 4, 5, 8}) EXPECT_EQ(c.b[m], 0) << "mark b" << m << " at " << c.a0;
            // The check runs one way: text in f[1] requires b[1] to be 1, but a cell with b[1] set
            // and no text is not reported.
            if (!c.f[1].empty()) {
                EXPECT_EQ(c.b[1], 1) << c.a0;
            }
        }
    }
};

// The expected text is compared whole, so an entry pins down the chain found, its cause cells in
// their order and the digits shown. A change in search order can fail an entry even though the new
// removal is just as valid.
struct Fires {
    const char* name;
    const char* program;
    const Board* board;
    const char* expected;
};

// In the first entry, 77 and 88 hold only 5, 7, 8, and 41, 61, 81 hold only 5, 6, 7, 9. Row 8
// allows 5 in just one of 88 and 81, so one of the two sets lacks 5 and must place 7, at 77 or at
// 61. Cell 67 sees both, hence its 7 goes with the cause 77, 88, 41, 61, 81.
const std::vector<Fires> kFires = {
    {"ALS-XZ singly linked", "程序35", &kBoard162,
     "61 c6=7 e1=7\n"
     "67 f1=7 d7=7788416181\n"
     "77 c6=7 e1=7\n"
     "81 c6=5 e1=5\n"
     "88 c6=5 e1=5\n"},
    {"ALS-XZ doubly linked: Z, X, then the locked digits of both sets", "程序35", &kBoard184,
     "41 c6=4 e1=4\n"
     "45 c6=4 e1=4\n"
     "51 c6=6 e1=6\n"
     "53 c6=6 e1=6\n"
     "55 c6=6 e1=6\n"
     "59 f1=7 d7=41515253254555\n"
     "62 f1=57 d5=41515253254555 d7=41515253254555\n"
     "63 f1=579 d5=41515253254555 d7=41515253254555 d9=41515253254555\n"
     "65 f1=39 d3=41515253254555 d9=41515253254555\n"},
    {"three relations, open chain from a group start", "程序36", &kBoard162,
     "41 c6=6 e1=6\n"
     "51 f1=6 d6=555777884181\n"
     "52 f1=6 d6=555777884181\n"
     "55 c6=6 e1=6\n"
     "57 c6=76 e1=76\n"
     "77 c6=7 e1=7\n"
     "81 c6=5 e1=5\n"
     "88 c6=5 e1=5\n"},
    {"three relations through a bivalue cell", "程序37", &kBoard165,
     "53 c6=4 e1=4\n"
     "69 c6=6 e1=6\n"
     "79 f1=6 d6=88895383936999\n"
     "83 c6=2 e1=2\n"
     "88 c6=6 e1=6\n"
     "89 c6=26 e1=26\n"
     "93 c6=49 e1=49\n"
     "99 c6=9 e1=9\n"},
    {"two bivalue cells between two relations", "程序38", &kBoard162,
     "41 c6=6 e1=6\n"
     "51 f1=6 d6=418188775557\n"
     "52 f1=6 d6=418188775557\n"
     "55 c6=6 e1=6\n"
     "57 c6=76 e1=76\n"
     "77 c6=87 e1=87\n"
     "81 c6=5 e1=5\n"
     "88 c6=58 e1=58\n"},
    // Row 1's relation 17-18 would lead through N1 = 38 and C = 37 to N2 = 29, which the
    // same orientation took as N1 before 38: the chain is found from row 2, reversed.
    {"N2 is never a cell taken as N1 in the orientation", "程序36", &kPlantedN2NotAnN1,
     "17 c6=6 e1=6\n"
     "18 c6=4 e1=4\n"
     "21 c6=4 e1=4\n"
     "22 c6=4 e1=4\n"
     "28 f1=4 d4=21222937381718\n"
     "29 c6=8 e1=8\n"
     "37 c6=8 e1=8\n"
     "38 c6=6 e1=6\n"},
    // Box 8's relation 74-84-85 would link through N1 = 54 to the far end 44, which the
    // same orientation took as N1 before 54: the chain is found from row 3, reversed.
    {"a far end is never a cell taken as N1 in the orientation", "程序36", &kPlantedFarEndNotTaken,
     "25 f1=1 d1=34364454748485\n"
     "34 c6=3 e1=3\n"
     "36 c6=1 e1=1\n"
     "44 c6=37 e1=37\n"
     "54 c6=7 e1=7\n"
     "74 c6=7 e1=7\n"
     "85 c6=1 e1=1\n"},
    // Box 1's relation 13-22 would reach C = 82 through N1 = 72 and go on through Q = 32,
    // which the same orientation took as N1 before 72: the chain is found from column 5.
    {"Q is never a cell taken as N1 in the orientation", "程序37", &kPlantedQNotAnN1,
     "13 c6=7 e1=7\n"
     "15 f1=7 d7=35454282321322\n"
     "22 c6=2 e1=2\n"
     "32 c6=82 e1=82\n"
     "35 c6=7 e1=7\n"
     "42 c6=6 e1=6\n"
     "45 c6=6 e1=6\n"
     "82 c6=8 e1=8\n"},
    // Row 7's relation 72-73 would go through N1 = 53, C = 62 and Q = 42 to N2 = 43, which
    // the same orientation took as N1 before 53: the chain is found from column 1.
    {"N2 beside Q is never a cell taken as N1 in the orientation", "程序37", &kPlantedN2NotTaken,
     "42 c6=9 e1=9\n"
     "43 c6=6 e1=6\n"
     "61 c6=4 e1=4\n"
     "62 c6=19 e1=19\n"
     "63 c6=1 e1=1\n"
     "71 c6=6 e1=6\n"
     "73 f1=6 d6=71916163624243\n"
     "91 c6=4 e1=4\n"},
    // Column 1's relation 11-21-91 would go through N1 = 61, C = 53 and Q = 55 to N2 = 15
    // and the far end 13, which was tried as Q for C before 55: the chain is found from
    // column 7.
    {"the far end beside Q is never a cell taken as Q", "程序37", &kPlantedFarEndNotAQ,
     "13 c6=2 e1=2\n"
     "15 c6=7 e1=7\n"
     "17 c6=2 e1=2\n"
     "21 f1=5 d5=17271315555361\n"
     "27 c6=5 e1=5\n"
     "53 c6=9 e1=9\n"
     "55 c6=79 e1=79\n"
     "61 c6=5 e1=5\n"},
    {"in-cell switches at B and C", "程序58", &kBoard177,
     "14 c6=3 e1=3\n"
     "25 c6=98 e1=98\n"
     "26 f1=3 d3=142525858586\n"
     "36 f1=3 d3=142525858586\n"
     "84 f1=3 d3=142525858586\n"
     "85 c6=49 e1=49\n"
     "86 c6=3 e1=3\n"},
};

// googletest finds PrintTo through the parameter's namespace, so it has to stay beside the struct;
// without it a failure would show the raw bytes of the entry.
void PrintTo(const Fires& c, std::ostream* os) { *os << c.name; }

class ChainFires : public ::testing::TestWithParam<Fires> {};

// Each order gets its own ProgramRun and so a fresh engine; a second run on the first engine would
// start from a board already changed.
TEST_P(ChainFires, RecordsTheFirstChain) {
    const Fires& f = GetParam();
    ProgramRun run(*f.board, f.program);
    EXPECT_TRUE(run.step) << f.name;
    EXPECT_EQ(results(run.e.表13), f.expected) << f.name;
    // The order the previous row left behind does not matter.
    ProgramRun fromColumns(*f.board, f.program, Order::Column);
    EXPECT_EQ(results(fromColumns.e.表13), f.expected) << f.name;
}

// The prefix Boards is used three times in this namespace, which works because each use names a
// different fixture class.
INSTANTIATE_TEST_SUITE_P(Boards, ChainFires, ::testing::ValuesIn(kFires), ByCaseName());

// There is no expected text here: the test compares the board with an untouched copy instead.
struct Quiet {
    const char* name;
    const char* program;
    const Board* board;
};

// Boards where the program finds nothing, though a chain would be found without the rule
// named (checked with a variant of the program lacking it).
const std::vector<Quiet> kQuiet = {
    {"a two-member box relation whose cells share a column starts nothing", "程序35", &kBoard210},
    {"a near end inside the first unit never links", "程序35", &kBoard181},
    {"a near end of stored group type inside B's box fails the box test", "程序36", &kPlantedBoxTest},
    {"the last relation may not contain the bivalue cell", "程序37", &kBoard162},
    {"a group start with D outside the first unit removes nothing", "程序38", &kPlantedGroupStart},
    {"a slot in which B carries X again is no switch", "程序58", &kBoard136},
};

void PrintTo(const Quiet& c, std::ostream* os) { *os << c.name; }

class ChainQuiet : public ::testing::TestWithParam<Quiet> {};

TEST_P(ChainQuiet, NoStep) {
    const Quiet& q = GetParam();
    // This engine gets the same tokens but runs no program. It is the reference that exposes a
    // changed candidate even when the program reports no step.
    Engine before;
    candidateBoard(before, q.board->tokens);
    ProgramRun run(*q.board, q.program);
    EXPECT_FALSE(run.step) << q.name;
    for (int k = 0; k < 81; ++k) {
        EXPECT_EQ(run.e.表13.rec[k].a, before.表13.rec[k].a) << q.name;
        EXPECT_TRUE(run.e.表13.rec[k].f[1].empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ChainQuiet, ::testing::ValuesIn(kQuiet), ByCaseName());

// An entry names one cell whose solution digit is at stake and, separately, what the program
// should still find. This catches both a removal that goes too far and a rule made so strict that
// the valid removals vanish.
struct Unsound {
    const char* name;
    const char* program;
    const Board* board;
    int cell;  // the literal rule would remove its solution digit here
    const char* expected;  // nullptr: no step
};

// Planted boards on which the literal rules remove a solution digit: a group node that
// does not wholly see the other end (doubly linked pair, loops), and a switch inside a cell
// that is only part of a group.
const std::vector<Unsound> kUnsound = {
    {"doubly linked pair, D a group along a line: Z only from cells seeing all of D", "程序35", &kPlantedXz, 37,
     "16 f1=3 d3=181928387888\n"
     "18 c6=9 e1=9\n"
     "19 c6=1 e1=1\n"
     "28 c6=9 e1=9\n"
     "38 c6=19 e1=19\n"
     "39 f1=13 d1=181928387888 d3=181928387888\n"
     "48 f1=4 d4=181928387888\n"
     "98 f1=4 d4=181928387888\n"},
    {"loop of three relations, D a group of a row: Z stays in the box", "程序36", &kPlantedLoop3, 16,
     "19 f1=1 d1=14252635272829363738\n"
     "25 c6=2 e1=2\n"
     "26 c6=2 e1=2\n"
     "27 c6=2 e1=2\n"
     "29 c6=1 e1=1\n"
     "35 c6=8 e1=8\n"
     "36 c6=8 e1=8\n"
     "38 c6=18 e1=18\n"},
    {"loop through a bivalue cell, C a group of a column: Y stays in the box", "程序37", &kPlantedLoopQ, 78,
     "19 c6=9 e1=9\n"
     "27 c6=7 e1=7\n"
     "29 c6=37 e1=37\n"
     "38 c6=7 e1=7\n"
     "39 f1=3 d3=1927597999892938\n"
     "59 c6=94 e1=94\n"
     "79 c6=4 e1=4\n"
     "89 c6=43 e1=43\n"},
    {"a group start counted single whose other cells miss D's node: only singly linked", "程序35",
     &kPlantedNotDoubly, 91, nullptr},
    {"the same for a loop: the chain is open, and a later chain is found", "程序36", &kPlantedOpenNotLoop, 79,
     "25 c6=3 e1=3\n"
     "27 c6=2 e1=2\n"
     "28 c6=3 e1=3\n"
     "68 c6=5 e1=5\n"
     "77 c6=25 e1=25\n"
     "78 f1=5 d5=77792527292868\n"
     "79 c6=5 e1=5\n"},
    {"switch at a C that is part of a group: another chain is found", "程序58", &kPlantedSwitch, 15,
     "31 f1=9 d9=333533535153\n"
     "33 c6=73 e1=73\n"
     "35 c6=9 e1=9\n"
     "51 c6=9 e1=9\n"
     "53 c6=47 e1=47\n"},
};

void PrintTo(const Unsound& c, std::ostream* os) { *os << c.name; }

class ChainSoundFix : public ::testing::TestWithParam<Unsound> {};

TEST_P(ChainSoundFix, KeepsTheSolutionDigitAndTheSoundRemovals) {
    const Unsound& u = GetParam();
    ProgramRun run(*u.board, u.program);
    // The entry holds a cell id such as 37 (row 3, column 7), not an index into the records, so
    // the lookup goes through byId here and through recordOf for the solution.
    const Cell& kept = run.e.表13.byId(u.cell);
    // ProgramRun already tests every empty cell for its solution digit; repeating it for this cell
    // ties a failure to the named case.
    EXPECT_TRUE(kept.has(gridOf(u.board->solution)[recordOf(u.cell)])) << u.name;
    EXPECT_EQ(run.step, u.expected != nullptr) << u.name;
    // The guard is needed because comparing a std::string with a null pointer is undefined
    // behaviour. An entry with nullptr is held to the missing step and the checks in ProgramRun.
    if (u.expected) {
        EXPECT_EQ(results(run.e.表13), u.expected) << u.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ChainSoundFix, ::testing::ValuesIn(kUnsound), ByCaseName());

TEST(ChainPrograms, EmptyRelationTableGivesNoStep) {
    Engine e;
    loadBoard(e, puzzlePool()[0].solution);  // solved: no unit has a relation
    // The five programs run one after another on the same engine without a reload, so each also
    // has to cope with whatever the one before it left behind.
    for (const char* p : {"程序35", "程序36", "程序37", "程序38", "程序58"}) EXPECT_FALSE(runRow(e, p, false, 0, 0)) << p;
}

}  // namespace
