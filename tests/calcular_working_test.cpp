// "Calcular" keeping its working gives the window's very results, and its
// working runs from the numbers read to the values shown.
#include <gtest/gtest.h>

#include <string_view>
#include <variant>

#include "forms/calculate/calcular.h"
#include "forms/common/step_captions.h"
#include "forms/latlongtoutm/calcular.h"
#include "forms/utmtolatlong/calcular.h"

namespace tirasol {
namespace {

[[nodiscard]] double valueOf(const Working& working, std::string_view name) {
    for (const Step& step : working.steps()) {
        if (stepCaption(step.id).name.starts_with(name)) return step.value;
    }
    ADD_FAILURE() << "no step named " << name;
    return 0;
}

TEST(CalcularWorking, GeoToUtmFromDegreesToTheShownCentimetres) {
    const latlongtoutm::Texts texts{{"24", "30", "0"}, {"-104", "40", "0"}, "  13"};
    Working working;
    const auto explained = latlongtoutm::calcular(texts, '.', working);
    const auto plain = latlongtoutm::calcular(texts, '.');
    ASSERT_TRUE(std::holds_alternative<latlongtoutm::Results>(explained));
    const auto& results = std::get<latlongtoutm::Results>(explained);
    EXPECT_EQ(results.text4, std::get<latlongtoutm::Results>(plain).text4);
    EXPECT_EQ(results.text5, std::get<latlongtoutm::Results>(plain).text5);
    EXPECT_EQ(results.text4, "533772.13");
    EXPECT_EQ(results.text5, "2709470.75");
    ASSERT_GE(working.steps().size(), 3u);
    EXPECT_EQ(working.steps()[0].value, 24.5);
    EXPECT_EQ(working.steps()[1].value, -(104 + 2.0 / 3));
    EXPECT_EQ(working.steps()[2].value, 13);
    EXPECT_EQ(valueOf(working, "Este en precisión simple"), 533772.125);
    EXPECT_EQ(valueOf(working, "Este mostrado"), 533772.13);
    EXPECT_EQ(stepCaption(working.steps().back().id).name, "Norte mostrado (m)");
    EXPECT_EQ(working.steps().back().value, 2709470.75);
}

TEST(CalcularWorking, UtmToGeoEndsOnTheSplit) {
    Working working;
    const auto explained = utmtolatlong::calcular({"533772.13", "2709470.75", "   13"}, working);
    ASSERT_TRUE(std::holds_alternative<utmtolatlong::Results>(explained));
    const auto& results = std::get<utmtolatlong::Results>(explained);
    EXPECT_EQ(results.text7 + " " + results.text8 + " " + results.text9, "-104 39 59");
    EXPECT_EQ(working.steps().front().value, 533772.13);
    EXPECT_EQ(valueOf(working, "φ, latitud en grados"), results.point.latitude);
    EXPECT_EQ(valueOf(working, "Longitud, segundos (se truncan)"), 59);
    EXPECT_EQ(stepCaption(working.steps().back().id).name, "Longitud, fracción de segundo que se descarta");
}

TEST(CalcularWorking, DistanceFromTheStationsToTheAzimuth) {
    calculate::Texts texts;
    const char* fields[12] = {"24", "30", "0", "-104", "40", "0", "25", "0", "0", "-105", "0", "0"};
    for (int i = 0; i < 12; ++i) texts.fields[i] = fields[i];
    Working working;
    const auto explained = calculate::calcular(texts, wgs84Grs80, '.', working);
    ASSERT_TRUE(std::holds_alternative<calculate::Results>(explained));
    const auto& results = std::get<calculate::Results>(explained);
    EXPECT_EQ(results.text13, "64.923768936");
    EXPECT_EQ(results.text14, "328.8777");
    EXPECT_EQ(valueOf(working, "φ2"), 25);
    EXPECT_EQ(valueOf(working, "a, semieje"), 6378137);
    EXPECT_EQ(valueOf(working, "Fila de la regla"), 4);
    EXPECT_EQ(working.steps().back().value, results.value.azimuthDeg);
}

TEST(CalcularWorking, ARefusedInputKeepsNoSteps) {
    Working working;
    const auto outcome = latlongtoutm::calcular({{"00", "00", "00"}, {"00", "00", "00"}, ""}, '.', working);
    EXPECT_TRUE(std::holds_alternative<Message>(outcome));
    EXPECT_TRUE(working.steps().empty());
}

}  // namespace
}  // namespace tirasol
