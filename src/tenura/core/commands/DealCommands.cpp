/*
 * Turns the choices made in the exchange and raid models into packet values, naming players by id
 * and fields by board index.
 */
#include "tenura/core/commands/DealCommands.h"

#include "tenura/core/GameData.h"
#include "tenura/gamefield/Field.h"

namespace zoltary {

namespace {

PacketValues indexesOf(const std::vector<Field*>& fields) {
    PacketValues indexes;
    for (const Field* field : fields)
        indexes.emplace_back(field->index);
    return indexes;
}

} // namespace

void ExchangeFieldsCommand::execute(const ExchangeFieldsModel& proposal) {
    // Wanted comes before offered, for the prices and again for the fields. Each index list is one
    // nested value.
    send({proposal.playerToExchange->playerId, proposal.wantedPrice, proposal.offerPrice,
          indexesOf(proposal.wantedFields), indexesOf(proposal.offerFields)});
}

void RaidCommand::execute(const MafiaModel& choice) {
    send({choice.playerToRaid->playerId});
}

} // namespace zoltary
