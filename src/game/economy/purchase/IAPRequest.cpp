/*
 * Builds the purchase call for a catalogue item and sends it to the game server. `For` picks the
 * request type, whose constructor fixes the address and the analytics subject. The `List`
 * overrides supply the fields: the shared ones first, then those of the type. `SendRequest` hands
 * the call to `Send` and reports the prices paid once an answer has been parsed.
 */
#include "game/economy/purchase/IAPRequest.h"

#include "game/app/analytics/EventManager.h"
#include "game/economy/grants/IAPResponse.h"

namespace game {
namespace {

class IAPItemRequest : public IAPRequest {
public:
    explicit IAPItemRequest(const SOItem& item) : IAPRequest(item, "/api/v1/purchases/box", item.ProductID) {}

private:
    void List(Fields& field) override {
        IAPRequest::List(field);
        field("productId", item.ProductID);
        ListPrices(field);
        field("priceCardReward", item.PriceCardReward);
        field("pricePremiumCardReward", item.PricePremiumCardReward);
        field("priceSpecialCardReward", item.PriceSpecialCardReward);
    }
};

class IAPCardRequest : public IAPRequest {
public:
    explicit IAPCardRequest(const SOItem& item)
        : IAPRequest(item, "/api/v1/purchases/card", std::to_string(item.CardIndex)) {}

private:
    void List(Fields& field) override {
        IAPRequest::List(field);
        field("cardIndex", item.CardIndex);
        field("cardCount", item.CardAmount);
        ListPrices(field);
    }
};

class IAPResourceRequest : public IAPRequest {
public:
    // The subject is the resource type's number as text, so a type with the value 2 is reported as
    // "2".
    explicit IAPResourceRequest(const SOItem& item)
        : IAPRequest(item, "/api/v1/purchases/resource", std::to_string(static_cast<int>(item.SingleType))) {}

private:
    void List(Fields& field) override {
        IAPRequest::List(field);
        field.AsNumber("resourceType", item.SingleType);
        field("resourceCount", item.SingleAmount);
        ListPrices(field);
    }
};

void ReportPrice(const char* eventName, const std::string& subject, int price) {
    // A price of 0 sends nothing: an item at 0 coins and 50 crystals gives only the crystal event.
    if (price > 0) EventManager::instance->SendAnalyticsEvent(eventName, {subject, std::to_string(price)});
}

}  // namespace

std::unique_ptr<IAPRequest> IAPRequest::For(const SOItem& item) {
    switch (item.ItemType) {
        case ItemType::Item: return std::make_unique<IAPItemRequest>(item);
        case ItemType::Card: return std::make_unique<IAPCardRequest>(item);
        case ItemType::Single: return std::make_unique<IAPResourceRequest>(item);
        // Falls out of the switch to the null return, so callers must test the result before
        // sending.
        case ItemType::Package: break;
    }
    return nullptr;
}

Task IAPRequest::SendRequest(std::function<void(const IAPResponse&)> actionSuccess, OnText actionFail,
                             OnText actionRefused) const {
    // Holds copies of the item and subject instead of `this`, so the answer may arrive after the
    // request object is gone.
    const auto onAnswer = [actionSuccess, item = item, subject = subject](const std::string& text) {
        Log::Info("{}", text);
        // Parsed before anything is reported: if this throws, neither analytics nor
        // `actionSuccess` hears of a purchase.
        const IAPResponse response = IAPResponse::FromJSON(text);
        ReportPrice("pur_coin_success", subject, item.PriceCoin);
        ReportPrice("pur_crystal_success", subject, item.PriceCrystal);
        actionSuccess(response);
    };
    return Send(requestURL, Failure::Shown, onAnswer, std::move(actionFail), {}, std::move(actionRefused));
}

void IAPRequest::List(Fields& field) {
    field.Constant<std::string>("os", "android");
    ListGameId(field);
    field.Constant<std::string>("version", "1.0");
    ListDatabase(field);
    ListPlayerId(field);
    field.AsNumber("itemType", item.ItemType);
    field("showPopupOnReceive", item.ShowPopupOnReceive);
    field("isSummary", item.IsSummary);
}

// Kept apart from the shared `List`, so that each type places the prices among its own fields.
void IAPRequest::ListPrices(Fields& field) {
    field("priceCoin", item.PriceCoin);
    field("priceCrystal", item.PriceCrystal);
}

}  // namespace game
