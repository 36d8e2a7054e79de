/*
 * Reads paints and surface values into optionals, so that Within can tell what was set from what
 * was left out and take the latter from the outer finish.
 */
#include "engine/model/Finish.h"

#include "engine/data/Fields.h"
#include "engine/data/Words.h"

namespace engine {

void ReadValue(const Data& data, Paint& paint) {
    // A colour gets an empty name and loses its alpha; a name keeps the default white as its
    // colour.
    if (data.Text().starts_with('#')) {
        const auto color = Fields::Read<Color>(data);
        paint = {"", {color.r, color.g, color.b}};
    } else {
        paint = {data.Text()};
    }
}

void Finish::Bind(Fields& fields) {
    if (Data paint; fields.Optional("paint", paint)) {
        for (const Data& each : OneOrMany(paint)) {
            paints.push_back(Fields::Read<Paint>(each));
        }
    }
    fields.Optional("glow", glow);
    fields.Optional("shade", shade);
    fields.Optional("mottle", mottle);
    fields.Optional("smooth", smooth);
    fields.Optional("ink", ink);
}

Finish Finish::Within(const Finish& outer) const {
    // Paints are taken as a whole list, not merged. The optionals test presence, so an inner 0 or
    // false still beats the outer value.
    return {.paints = paints.empty() ? outer.paints : paints,
            .glow = glow ? glow : outer.glow,
            .shade = shade ? shade : outer.shade,
            .mottle = mottle ? mottle : outer.mottle,
            .smooth = smooth ? smooth : outer.smooth,
            .ink = ink ? ink : outer.ink};
}

} // namespace engine
