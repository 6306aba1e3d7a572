// Asks the game server for an item: a box or pack of the catalogue, some cards of one head, or an amount of a resource.
#pragma once

#include "game/app/network/ServerRequest.h"
#include "game/data/tables/SOItem.h"

namespace game {

class IAPResponse;

class IAPRequest : public ServerRequest {
public:
    // The request that fits the item's type; null for a package, which the server does not sell.
    static std::unique_ptr<IAPRequest> For(const SOItem& item);

    // Exactly one is called. An answer that cannot be read is a failure; a refusal for good goes to `actionRefused`,
    // if given.
    Task SendRequest(std::function<void(const IAPResponse&)> actionSuccess, OnText actionFail,
                     OnText actionRefused = {}) const;

protected:
    // `subject` is what analytics calls the thing bought.
    IAPRequest(const SOItem& item, std::string requestURL, std::string subject)
        : item(item), requestURL(std::move(requestURL)), subject(std::move(subject)) {}

    void List(Fields& field) override;
    void ListPrices(Fields& field);

    SOItem item;

private:
    std::string requestURL;
    std::string subject;
};

}  // namespace game
