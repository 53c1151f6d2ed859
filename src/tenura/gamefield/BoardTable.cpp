/*
 * Keeps the board's layout, prices and colours as constant tables and builds a GameField from
 * them. The 14 special fields, 22 cities and four transport fields together cover the indexes 0 to
 * 39 once each. fillGameField places the fields with their prices first and then ties them into
 * groups by index, so a change to an index has to be made in the field's table and in its group
 * row.
 */
#include "tenura/gamefield/BoardTable.h"

#include "tenura/gamefield/GameField.h"
#include "tenura/gamefield/WayField.h"

namespace zoltary {

namespace {

using Types = FieldsTypes;

// A field that has a type but no prices, so fillGameField never calls setPriceData for it.
struct SpecialRow {
    int32_t index;
    int32_t type;
};

// Has no type: the Field is made with its default of -1, and CITY is named only in the group's
// row.
struct CityRow {
    int32_t index;
    // Filled by position, in the order in which FieldPrice declares its members. Reordering those
    // members would shift the numbers without a compile error.
    FieldPrice prices;
};

struct GroupRow {
    std::vector<int32_t> indexes;
    int32_t type;
    // Written as 0xRRGGBB: 0xF48121 is red 244, green 129 and blue 33.
    uint32_t color, color2, color3;
};

// clang-format off
constexpr SpecialRow SPECIAL_FIELDS[] = {
    {0, Types::START_FIELD}, {2, Types::NEGATIVE_BONUS}, {4, Types::COMPAS},      {8, Types::SURPRIZE},
    {10, Types::RAID},       {12, Types::BONUS2},        {17, Types::BONUS_KAFE}, {20, Types::MONEY_TREE},
    {23, Types::PAYD_BONUS}, {27, Types::SURPRIZE},      {30, Types::PRISON},     {32, Types::MAFIA},
    {36, Types::LOVE},       {38, Types::TAX},
};

// Each city needs six rents, one for each level from 0 to 5. In the first row, four branches at
// 50'000 and the holding at 100'000 bring the full cost to 360'000 with the purchase. The bare
// field earns 2'000, or 4'000 within a tenura, and 250'000 at level 5.
const CityRow CITIES[] = {
    //       buy   branch  holding    rent at level 0 to 5
    { 1, { 60'000,  50'000, 100'000, { 2'000,  10'000,  30'000,    90'000,   160'000,   250'000}}}, // Tekirdağ
    { 3, { 60'000,  50'000, 100'000, { 4'000,  20'000,  60'000,   180'000,   320'000,   450'000}}}, // Çanakkale
    { 6, {100'000,  50'000, 100'000, { 6'000,  30'000,  90'000,   270'000,   400'000,   550'000}}}, // Sivas
    { 7, {100'000,  50'000, 100'000, { 6'000,  30'000,  90'000,   270'000,   400'000,   550'000}}}, // Erzurum
    { 9, {120'000,  50'000, 100'000, { 8'000,  40'000, 100'000,   300'000,   450'000,   600'000}}}, // Malatya
    {11, {140'000, 100'000, 200'000, {10'000,  50'000, 150'000,   450'000,   625'000,   750'000}}}, // Diyarbakır
    {13, {140'000, 100'000, 200'000, {10'000,  50'000, 150'000,   450'000,   625'000,   750'000}}}, // Şanlıurfa
    {14, {160'000, 100'000, 200'000, {12'000,  60'000, 180'000,   500'000,   700'000,   900'000}}}, // Mardin
    {16, {180'000, 100'000, 200'000, {14'000,  70'000, 200'000,   550'000,   750'000,   950'000}}}, // Kayseri
    {18, {180'000, 100'000, 200'000, {14'000,  70'000, 200'000,   550'000,   750'000,   950'000}}}, // Eskişehir
    {19, {200'000, 100'000, 200'000, {16'000,  80'000, 220'000,   600'000,   800'000, 1'000'000}}}, // Konya
    {21, {220'000, 150'000, 300'000, {18'000,  90'000, 250'000,   700'000,   875'000, 1'050'000}}}, // Mersin
    {22, {220'000, 150'000, 300'000, {18'000,  90'000, 250'000,   700'000,   875'000, 1'050'000}}}, // Adana
    {24, {240'000, 150'000, 300'000, {20'000, 100'000, 300'000,   750'000,   925'000, 1'100'000}}}, // Antalya
    {26, {260'000, 150'000, 300'000, {22'000, 110'000, 330'000,   800'000,   975'000, 1'100'000}}}, // Denizli
    {28, {260'000, 150'000, 300'000, {22'000, 110'000, 330'000,   800'000,   975'000, 1'100'000}}}, // Manisa
    {29, {280'000, 150'000, 300'000, {24'000, 120'000, 360'000,   850'000, 1'025'000, 1'200'000}}}, // İzmir
    {31, {300'000, 200'000, 400'000, {26'000, 130'000, 390'000,   900'000, 1'100'000, 1'275'000}}}, // Giresun
    {33, {300'000, 200'000, 400'000, {26'000, 130'000, 390'000,   900'000, 1'100'000, 1'275'000}}}, // Rize
    {34, {320'000, 200'000, 400'000, {28'000, 150'000, 450'000, 1'000'000, 1'200'000, 1'400'000}}}, // Trabzon
    {37, {350'000, 200'000, 500'000, {35'000, 175'000, 500'000, 1'100'000, 1'300'000, 1'700'000}}}, // Ankara
    {39, {400'000, 200'000, 500'000, {50'000, 200'000, 600'000, 1'400'000, 1'700'000, 2'000'000}}}, // İstanbul
};

// Serves both the placing of the fields and their group row, so the two cannot differ. It must
// stay above GROUPS, which copies it during static initialization: objects in one source file are
// initialized in the order of their definitions.
const std::vector<int32_t> WAYS = {5, 15, 25, 35};
// The building prices are 0, so a transport field counts 200'000 in its owner's capital at every
// level. There are five rents, for levels 0 to 4; getStayingPrice uses the last one for level 5
// too.
const FieldPrice WAY_PRICES = {200'000, 0, 0, {0, 25'000, 50'000, 100'000, 200'000}};

// An index belongs to one group at most. The start field forms a group by itself, and the other
// special fields appear in none.
const GroupRow GROUPS[] = {
    {{0},          Types::START_FIELD, 0x000000, 0x000000, 0x000000},
    {{1, 3},       Types::CITY,        0x6D6E71, 0xA6A8AB, 0xBBBDBF}, // grey
    {{6, 7, 9},    Types::CITY,        0xF48121, 0xFAAF34, 0xFFCB4E}, // orange
    {{11, 13, 14}, Types::CITY,        0x975229, 0xB26132, 0xD3914C}, // brown
    {{16, 18, 19}, Types::CITY,        0x843C96, 0xA47AB5, 0xBDA2CC}, // purple
    {{21, 22, 24}, Types::CITY,        0xB01116, 0xEC1C24, 0xF05B40}, // red
    {{26, 28, 29}, Types::CITY,        0x034EA1, 0x0067B3, 0x00ADEE}, // blue
    {{31, 33, 34}, Types::CITY,        0x00904C, 0x64BF89, 0x60BE87}, // green
    {{37, 39},     Types::CITY,        0xEC008C, 0xF175AD, 0xF8BDD7}, // pink
    {WAYS,         Types::CITY,        0x647F37, 0x6C853D, 0x9FAD6F}, // olive
};
// clang-format on

} // namespace

void fillGameField(GameField& board) {
    // Groups are added last, so their presence means that the board is complete. A second run
    // would put new Field objects on the board and add the ten groups again.
    if (board.groupsSize() > 0)
        return;

    for (const auto& [index, type] : SPECIAL_FIELDS)
        board.setFieldData(make<Field>(index, type));
    for (const auto& [index, prices] : CITIES)
        board.setFieldData(make<Field>(index)).setPriceData(prices);
    // The class matters here: a plain Field answers false to isWay(), and isTenura() could then
    // become true for it.
    for (const int32_t index : WAYS)
        board.setFieldData(make<WayField>(index)).setPriceData(WAY_PRICES);

    // Comes after all the fields, because addGroup is given only their indexes.
    for (const GroupRow& row : GROUPS)
        board.addGroup(row.indexes, row.type, row.color, row.color2, row.color3);
}

} // namespace zoltary
