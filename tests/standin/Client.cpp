/*
 * Plays the receiving end of a connection: it turns the server's bytes into notices and keeps its
 * own books of the game from them. Client::receive cuts whole frames from the stream, decodes each
 * by the layout of its type, lets the ledger apply it and then stores the notice until take or
 * takeTypes empties the list. Ledger::differenceFrom compares the books with the server's own
 * game, so a notice that is wrong or absent shows up as a difference. The order of the notices
 * matters, because most of them change what earlier ones left.
 */
#include "standin/Client.h"

#include <algorithm>
#include <utility>

namespace standin {

namespace {

// By type number. i: integer, r: real, t: text, [...]: a list of such records.
std::string layoutOf(Packet type) {
    static const std::string USERS = "[ititiiiiiiiiiiiiiii]";
    // A type without an entry makes `at` throw, so a new packet needs its layout here before a
    // client can receive it.
    static const std::map<int32_t, std::string> LAYOUTS = {{1, "ii"},
                                                           {4, "ii"},
                                                           {10, "iit"},
                                                           {12, "ii"},
                                                           {22, "iii"},
                                                           {23, "iii"},
                                                           {24, "ii[i][i]"},
                                                           {25, ""},
                                                           {30, "itiiiiiiiiiiiiiiiiiirtiiii"},
                                                           {40, "iiiii"},
                                                           {41, "iiii"},
                                                           {42, "i"},
                                                           {43, "iii"},
                                                           {44, "i"},
                                                           {45, "ii"},
                                                           {46, "ii"},
                                                           {47, "ii"},
                                                           {48, "ii"},
                                                           {49, "iii[i][i]"},
                                                           {50, "iiii[i][i]"},
                                                           {51, ""},
                                                           {54, "ii"},
                                                           {55, "i"},
                                                           {56, "i"},
                                                           {57, "iiii"},
                                                           {58, "iii"},
                                                           {59, "r"},
                                                           {80, "i"},
                                                           {81, "i"},
                                                           {90, "ir"},
                                                           {101, "rrri"},
                                                           {102, "iii"},
                                                           {111, USERS + USERS + USERS + USERS + USERS},
                                                           {121, "iii"},
                                                           {130, "iii"},
                                                           {133, "i[iiiirt]"},
                                                           {136, "[iiiirt]"},
                                                           {141, "i" + USERS},
                                                           {150, "i[iii]"},
                                                           {154, "[ii]"},
                                                           {161, "irii[iiiii][iiii]"},
                                                           {163, "[ii][i]"},
                                                           {170, "ii"},
                                                           {171, "ii"},
                                                           {180, "i"},
                                                           {183, "ti"},
                                                           {190, "i"},
                                                           {192, ""},
                                                           {300, "ii"},
                                                           {400, "iii"}};
    return LAYOUTS.at(static_cast<int32_t>(type));
}

// Appends the values in reading order. A '[' falls into the integer branch, which reads and keeps
// the list's count; the record inside the brackets is then decoded by recursion. Records cannot
// hold lists themselves, since the first ']' ends them.
void decode(Reader& reader, std::string_view layout, Notice& notice) {
    for (size_t i = 0; i < layout.size(); ++i) {
        if (layout[i] == 'r')
            notice.values.emplace_back(reader.next<double>());
        else if (layout[i] == 't')
            notice.values.emplace_back(reader.next<std::string>());
        else
            notice.values.emplace_back(reader.next<int32_t>());

        if (layout[i] == '[') {
            const auto record = layout.substr(i + 1, layout.find(']', i) - i - 1);
            // The count is of values, not records: with "[ii]" a count of 4 means two records. It
            // must be a multiple of the record's length, or `left` steps past 0.
            for (auto left = std::get<int32_t>(notice.values.back()); left != 0; left -= record.size())
                decode(reader, record, notice);
            // Lands on the ']', which the loop's own step then passes: in "i[iii]" it goes from 1
            // to 5.
            i += record.size() + 1;
        }
    }
}

// Copies the list whose count stands at the position: from {7, 2, 5, 6}, position 1 gives {5, 6}.
Integers listAt(const Integers& values, size_t position) {
    return {values.begin() + position + 1, values.begin() + position + 1 + values.at(position)};
}

} // namespace

// Reals and texts are dropped, so positions in the result can be lower than in `values`: with
// "irii[iiiii]" the list's count is value 4 but integer 3.
Integers Notice::integers(size_t first) const {
    Integers found;
    for (size_t i = first; i < values.size(); ++i)
        if (std::holds_alternative<int32_t>(values[i]))
            found.push_back(integer(i));
    return found;
}

// The indices below are positions among the integers alone. `seats.at` throws for a user without a
// seat, so a GameStart or Restore has to come before the notices that name players.
void Ledger::apply(const Notice& notice) {
    const Integers v = notice.integers();
    // A negative amount moves the money the other way, which ExchangeDone relies on.
    const auto transfer = [&](UserId from, UserId to, int32_t amount) {
        seats.at(from).money -= amount;
        seats.at(to).money += amount;
    };
    switch (notice.type) {
    case Packet::GameStart:
        *this = {};
        for (UserId user : listAt(v, 2))
            seats[user];
        break;
    case Packet::Restore: {
        *this = {};
        // The second list begins after the first: two players take 10 values at 4 to 13, so the
        // next count is at 14.
        const Integers players = listAt(v, 3), fields = listAt(v, 4 + players.size());
        // Five values a player: id, money, field, one that the books do not use, and whether he
        // still plays.
        for (size_t i = 0; i < players.size(); i += 5)
            seats[players[i]] = {players[i + 1], players[i + 2], players[i + 4] == 1};
        // Four values a field: number, owner, buildings, mortgaged. For numbers that end in 5,
        // such as 15, the third value is not taken as buildings and 0 is stored.
        for (size_t i = 0; i < fields.size(); i += 4)
            deeds[fields[i]] = {fields[i + 1], fields[i] % 10 == 5 ? 0 : fields[i + 2], fields[i + 3] == 1};
        break;
    }
    case Packet::Turn:
        // With 99 the seat stays as it was. Otherwise the target wraps round the board, so 43
        // becomes field 3, and the seat is replaced whole, which also sets isPlaying back to true.
        if (v[3] != 99)
            seats.at(v[0]) = {v[4], v[3] % 40};
        break;
    case Packet::Money:
        seats.at(v[0]).money = v[1];
        break;
    case Packet::Prison:
        seats.at(v[0]).field = 30;
        break;
    case Packet::PrisonRoll:
        // Only two equal dice move the player, counted from field 30: 3 and 3 lead to 36, 5 and 5
        // to 0.
        if (v[1] == v[2])
            seats.at(v[0]).field = (30 + v[1] + v[2]) % 40;
        break;
    case Packet::Bail:
        seats.at(v[0]).money -= 50000;
        break;
    case Packet::Compass:
        seats.at(v[0]).field = v[1];
        break;
    case Packet::Buy:
        seats.at(v[0]).money -= siteAt(v[1]).price;
        deeds[v[1]].owner = v[0];
        break;
    case Packet::Sell:
        // Buildings go first, one a notice, and the field itself only once none is left. With 3
        // buildings this pays half of buildingPrice(3) and leaves 2, the counterpart of Build,
        // which raises the count before it asks the price.
        if (Deed& deed = deeds[v[1]]; deed.buildings > 0) {
            seats.at(v[0]).money += siteAt(v[1]).buildingPrice(deed.buildings--) / 2;
        } else {
            seats.at(v[0]).money += siteAt(v[1]).price / 2;
            deed.owner = NOBODY;
        }
        break;
    case Packet::Build:
        seats.at(v[0]).money -= siteAt(v[1]).buildingPrice(++deeds[v[1]].buildings);
        break;
    case Packet::Mortgage:
    case Packet::BuyBack:
        // The flag is set first and then picks the sum: for a price of 1000, mortgaging brings 500
        // and buying back costs 1000.
        deeds[v[1]].mortgaged = notice.type == Packet::Mortgage;
        seats.at(v[0]).money += deeds[v[1]].mortgaged ? siteAt(v[1]).price / 2 : -siteAt(v[1]).price;
        break;
    case Packet::Rent:
        transfer(v[1], v[2], v[3]);
        break;
    case Packet::ExchangeDone:
        // v[0] gives v[2] and gets v[3]: with 100 and 30 he ends up 70 poorer. The fields of the
        // first list go to v[1], those of the second to v[0]; its count stands right behind the
        // first list, at 7 when that holds two fields.
        transfer(v[1], v[0], v[3] - v[2]);
        for (int32_t field : listAt(v, 4))
            deeds[field].owner = v[1];
        for (int32_t field : listAt(v, 5 + v[4]))
            deeds[field].owner = v[0];
        break;
    case Packet::RaidResult:
        // On 0, v[0] pays the field's price to its owner; on -1 nothing changes; any other value
        // hands him the field.
        if (v[2] == 0)
            transfer(v[0], deeds[v[1]].owner, siteAt(v[1]).price);
        else if (v[2] != -1)
            deeds[v[1]].owner = v[0];
        break;
    case Packet::EndGame:
    case Packet::LeaveGame:
        seats.at(v[0]).isPlaying = false;
        // His fields lose owner and buildings but keep their mortgage. His money and position
        // stay, as differenceFrom still compares them.
        for (Deed& deed : deeds)
            if (deed.owner == v[0])
                deed = {NOBODY, 0, deed.mortgaged};
        break;
    default:
        break;
    }
}

// Reports the first difference alone, players before fields. Only fields that are for sale are
// compared.
std::string Ledger::differenceFrom(const Game& game) const {
    for (const Player& player : game.players()) {
        const Seat& seat = seats.at(player.id);
        if (seat.money != player.money || seat.field != player.field || seat.isPlaying != player.isPlaying())
            return "player " + std::to_string(player.id) + " in turn " + std::to_string(game.turnNumber());
    }
    for (int32_t field : fieldsForSale()) {
        const Deed &mine = deeds[field], &real = game.board()[field];
        if (mine.owner != real.owner || mine.buildings != real.buildings || mine.mortgaged != real.mortgaged)
            return "field " + std::to_string(field) + " in turn " + std::to_string(game.turnNumber());
    }
    return {};
}

void Client::receive(std::string_view bytes) {
    unread += bytes;
    // The bytes may end in the middle of a frame; the remainder waits in `unread` for the next
    // call. One call can also complete several frames.
    while (auto reader = Reader::cut(unread)) {
        Notice notice{reader->type()};
        decode(*reader, layoutOf(notice.type), notice);
        reader->rest<>();

        if (notice.type == Packet::LoginAnswer)
            id = notice.integer(0);
        // The start of a game without this user must not wipe the books of his own. It is still
        // kept as a notice. The id has to be known by then, so the login answer is handled first.
        if (notice.type != Packet::GameStart || std::ranges::count(listAt(notice.integers(), 2), id) > 0)
            ledger.apply(notice);
        notices.push_back(std::move(notice));
    }
}

// Notices of other types are thrown away too, so a test that needs several types from one batch
// cannot call this once for each.
std::vector<Notice> Client::take(Packet type) {
    auto found = std::exchange(notices, {});
    std::erase_if(found, [&](const Notice& notice) { return notice.type != type; });
    return found;
}

std::vector<Packet> Client::takeTypes() {
    std::vector<Packet> types;
    for (const Notice& notice : std::exchange(notices, {}))
        types.push_back(notice.type);
    return types;
}

} // namespace standin
