/*
 * Turns authored data into plain values, with one overload for each target type. The vector
 * overloads share one template, which reads each number through the overload for its axis type, so
 * an Int2 also refuses fractions. A colour is read as a vector, as hex text, or through the
 * palette. Failures leave as exceptions.
 */
#include "engine/content/Read.h"

#include "engine/content/Content.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Data& data, Vector& value) {
    using Axis = typename Vector::value_type;
    if (data.IsScalar()) {
        value = Vector(data.As<Axis>());
        return;
    }
    const auto count = static_cast<int>(data.Items().size());
    // [1, 2] suits a Vec3, but [1] and [1, 2, 3, 4] fail here, before any axis is written.
    if (count < 2 || count > Vector::length()) data.Fail("wrong count of numbers");
    for (int axis = 0; axis < count; ++axis) value[axis] = data.Items()[axis].As<Axis>();
}

}  // namespace

void Read(const Data& data, Data& value) {
    value = data;
}

void Read(const Data& data, bool& value) {
    value = data.Text() == "true";
    if (!value && data.Text() != "false") data.Fail("expected true or false");
}

void Read(const Data& data, int& value) {
    value = ToInt(data.Number());
    // No int equals 2.5, so a fraction fails here, though value has already been overwritten.
    if (value != data.Number()) data.Fail("expected a whole number");
}

void Read(const Data& data, float& value) {
    value = static_cast<float>(data.Number());
}

void Read(const Data& data, double& value) {
    value = data.Number();
}

void Read(const Data& data, std::string& value) {
    value = data.Text();
}

void Read(const Data& data, Vec2& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec3& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec4& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Int2& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Color& value) {
    if (data.IsList()) {
        // Starting from ones makes alpha 1 for [r, g, b].
        const Vec4 channels = data.Or(Vec4(1));
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const bool named = !data.Text().starts_with('#') && Content::Exists("palette.yaml");
    // A name that the palette lacks gives absent data, so the failure below is reported where the
    // name is used.
    const Data& hex = named ? Content::Load("palette")[data.Text()] : data;
    const std::optional<Color> color = hex ? Color::FromHex(hex.Text()) : std::nullopt;
    if (!color) data.Fail("unknown colour '" + data.Text() + "'");
    value = *color;
}

}  // namespace engine
