/*
 * Turns the country code and the site text of a schedule entry into a latitude and longitude. Two
 * constant tables supply the positions, one by country and a finer one by named site, and
 * transmitter_position() asks them from the most exact answer to the coarsest: the named site, the
 * country in a relay note, then the entry's own country. Input text is trimmed of blanks and
 * folded to upper case plain letters before it is compared, so case and accents do not matter. The
 * country table is searched by its sort order, the site table from the top with the first match
 * winning. An entry that nothing matches has no position.
 */
#include "common/transmitter_sites.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/fixed_text.hpp"
#include "platform/cp437.hpp"

namespace common {
namespace {

// One position per ITU country code of the public broadcast schedules. Where a country
// has one transmitter site that carries most of its shortwave broadcasts (Nauen for D,
// Woofferton for G, Issoudun for F, Shepparton for AUS, Yamata for J, Greenville for USA)
// the entry is that site, rounded to a tenth of a degree from the site's published
// coordinates; every other entry is the capital (or, for an island territory, its main
// town) from an atlas. North and East are positive.
constexpr CountryPosition country_table[] = {
    {"ABW", {12.5f, -70.0f}},   {"AFG", {34.5f, 69.2f}},    {"AFS", {-26.6f, 28.1f}},
    {"AGL", {-8.8f, 13.2f}},    {"AIA", {18.2f, -63.1f}},   {"ALB", {41.3f, 19.8f}},
    {"ALG", {36.7f, 3.1f}},     {"ALS", {59.8f, -151.7f}},  {"AMS", {-37.8f, 77.6f}},
    {"AND", {42.5f, 1.5f}},     {"ARG", {-34.6f, -58.4f}},  {"ARM", {40.2f, 44.5f}},
    {"ARS", {24.7f, 46.7f}},    {"ASC", {-7.9f, -14.4f}},   {"ATA", {-63.4f, -57.0f}},
    {"ATG", {17.1f, -61.8f}},   {"ATN", {12.2f, -68.3f}},   {"AUS", {-36.3f, 145.4f}},
    {"AUT", {48.0f, 16.5f}},    {"AZE", {40.4f, 49.9f}},    {"AZR", {37.7f, -25.7f}},
    {"B", {-15.8f, -47.9f}},    {"BAH", {25.1f, -77.4f}},   {"BDI", {-3.4f, 29.4f}},
    {"BEL", {50.9f, 4.4f}},     {"BEN", {6.5f, 2.6f}},      {"BER", {32.3f, -64.8f}},
    {"BES", {12.2f, -68.3f}},   {"BFA", {12.4f, -1.5f}},    {"BGD", {23.8f, 90.4f}},
    {"BHR", {26.2f, 50.6f}},    {"BIH", {43.9f, 18.4f}},    {"BIO", {-7.3f, 72.4f}},
    {"BLM", {17.9f, -62.9f}},   {"BLR", {53.9f, 27.6f}},    {"BLZ", {17.3f, -88.8f}},
    {"BOL", {-16.5f, -68.2f}},  {"BOT", {-22.0f, 27.8f}},   {"BRB", {13.1f, -59.6f}},
    {"BRU", {4.9f, 114.9f}},    {"BTN", {27.5f, 89.6f}},    {"BUL", {42.8f, 23.2f}},
    {"CAF", {4.4f, 18.6f}},     {"CAN", {45.4f, -75.7f}},   {"CBG", {11.6f, 104.9f}},
    {"CHL", {-33.5f, -70.7f}},  {"CHN", {39.9f, 116.4f}},   {"CHR", {-10.5f, 105.7f}},
    {"CKH", {-21.2f, -159.8f}}, {"CLM", {4.6f, -74.1f}},    {"CLN", {7.1f, 79.9f}},
    {"CME", {3.9f, 11.5f}},     {"CNR", {28.1f, -15.4f}},   {"COD", {-4.3f, 15.3f}},
    {"COG", {-4.3f, 15.3f}},    {"COM", {-11.7f, 43.3f}},   {"CPV", {14.9f, -23.5f}},
    {"CRO", {-46.4f, 51.9f}},   {"CTI", {5.4f, -4.0f}},     {"CTR", {9.9f, -84.1f}},
    {"CUB", {23.1f, -82.4f}},   {"CUW", {12.1f, -68.9f}},   {"CVA", {42.0f, 12.3f}},
    {"CYM", {19.3f, -81.4f}},   {"CYP", {34.7f, 33.3f}},    {"CZE", {50.1f, 14.4f}},
    {"D", {52.6f, 12.9f}},      {"DJI", {11.6f, 43.1f}},    {"DMA", {15.3f, -61.4f}},
    {"DNK", {55.7f, 12.6f}},    {"DOM", {18.5f, -69.9f}},   {"E", {40.0f, -3.4f}},
    {"EGY", {30.1f, 31.2f}},    {"EQA", {-0.2f, -78.5f}},   {"ERI", {15.3f, 38.9f}},
    {"EST", {59.4f, 24.8f}},    {"ETH", {9.0f, 38.8f}},     {"F", {47.0f, 2.0f}},
    {"FIN", {60.2f, 25.0f}},    {"FJI", {-18.1f, 178.4f}},  {"FLK", {-51.7f, -57.9f}},
    {"FRO", {62.0f, -6.8f}},    {"FSM", {6.9f, 158.2f}},    {"G", {52.3f, -2.7f}},
    {"GAB", {0.4f, 9.5f}},      {"GAL", {-0.9f, -89.6f}},   {"GEO", {41.7f, 44.8f}},
    {"GHA", {5.6f, -0.2f}},     {"GIB", {36.1f, -5.4f}},    {"GMB", {13.5f, -16.6f}},
    {"GNB", {11.9f, -15.6f}},   {"GNE", {3.8f, 8.8f}},      {"GPE", {16.2f, -61.6f}},
    {"GRC", {38.4f, 23.6f}},    {"GRD", {12.1f, -61.8f}},   {"GRL", {64.2f, -51.7f}},
    {"GTM", {14.6f, -90.5f}},   {"GUF", {4.9f, -52.5f}},    {"GUI", {9.6f, -13.7f}},
    {"GUM", {13.4f, 144.7f}},   {"GUY", {6.8f, -58.2f}},    {"HKG", {22.3f, 114.2f}},
    {"HND", {14.1f, -87.2f}},   {"HNG", {47.5f, 19.1f}},    {"HOL", {52.4f, 5.5f}},
    {"HRV", {45.8f, 16.0f}},    {"HTI", {18.5f, -72.3f}},   {"HWA", {21.3f, -157.9f}},
    {"I", {41.9f, 12.5f}},      {"ICO", {-12.2f, 96.9f}},   {"IND", {28.7f, 77.2f}},
    {"INS", {-6.2f, 106.8f}},   {"IOM", {54.2f, -4.5f}},    {"IRL", {53.3f, -6.3f}},
    {"IRN", {35.7f, 51.4f}},    {"IRQ", {33.3f, 44.4f}},    {"ISL", {64.1f, -21.9f}},
    {"ISR", {31.9f, 34.8f}},    {"J", {36.2f, 139.8f}},     {"JAM", {18.0f, -76.8f}},
    {"JON", {16.7f, -169.5f}},  {"JOR", {32.0f, 35.9f}},    {"KAZ", {43.3f, 76.9f}},
    {"KEN", {-1.3f, 36.8f}},    {"KER", {-49.4f, 70.2f}},   {"KGZ", {42.9f, 74.6f}},
    {"KIR", {1.4f, 173.0f}},    {"KNA", {17.3f, -62.7f}},   {"KOR", {37.6f, 127.0f}},
    {"KOS", {42.7f, 21.2f}},    {"KRE", {39.0f, 125.8f}},   {"KWT", {29.4f, 47.9f}},
    {"LAO", {18.0f, 102.6f}},   {"LBN", {33.9f, 35.5f}},    {"LBR", {6.3f, -10.8f}},
    {"LBY", {32.9f, 13.2f}},    {"LCA", {14.0f, -61.0f}},   {"LIE", {47.1f, 9.5f}},
    {"LSO", {-29.3f, 27.5f}},   {"LTU", {55.0f, 23.8f}},    {"LUX", {49.7f, 6.3f}},
    {"LVA", {57.0f, 24.1f}},    {"MAC", {22.2f, 113.5f}},   {"MAF", {18.1f, -63.1f}},
    {"MAU", {-20.2f, 57.5f}},   {"MCO", {43.7f, 7.4f}},     {"MDA", {47.0f, 28.9f}},
    {"MDG", {-18.9f, 47.5f}},   {"MDR", {32.7f, -16.9f}},   {"MDW", {28.2f, -177.4f}},
    {"MEX", {19.4f, -99.1f}},   {"MHL", {7.1f, 171.4f}},    {"MKD", {42.0f, 21.4f}},
    {"MLA", {3.0f, 101.8f}},    {"MLD", {4.2f, 73.5f}},     {"MLI", {12.6f, -8.0f}},
    {"MLT", {35.9f, 14.5f}},    {"MNE", {42.4f, 19.3f}},    {"MNG", {47.9f, 106.9f}},
    {"MOZ", {-26.0f, 32.6f}},   {"MRA", {15.0f, 145.6f}},   {"MRC", {34.0f, -6.8f}},
    {"MRT", {14.6f, -61.1f}},   {"MSR", {16.7f, -62.2f}},   {"MTN", {18.1f, -16.0f}},
    {"MWI", {-14.0f, 33.8f}},   {"MYA", {19.8f, 96.1f}},    {"MYT", {-12.8f, 45.2f}},
    {"NCG", {12.1f, -86.3f}},   {"NCL", {-22.3f, 166.5f}},  {"NFK", {-29.1f, 168.0f}},
    {"NGR", {13.5f, 2.1f}},     {"NIG", {9.1f, 7.5f}},      {"NIU", {-19.1f, -169.9f}},
    {"NMB", {-22.6f, 17.1f}},   {"NOR", {59.9f, 10.8f}},    {"NPL", {27.7f, 85.3f}},
    {"NRU", {-0.5f, 166.9f}},   {"NZL", {-38.8f, 176.4f}},  {"OCE", {-17.5f, -149.6f}},
    {"OMA", {23.6f, 58.6f}},    {"PAK", {33.7f, 73.1f}},    {"PAQ", {-27.1f, -109.4f}},
    {"PHL", {15.4f, 120.6f}},   {"PLW", {7.3f, 134.5f}},    {"PNG", {-9.4f, 147.2f}},
    {"PNR", {9.0f, -79.5f}},    {"POL", {52.2f, 21.0f}},    {"POR", {38.7f, -9.1f}},
    {"PRG", {-25.3f, -57.6f}},  {"PRU", {-12.0f, -77.0f}},  {"PSE", {31.9f, 35.2f}},
    {"PTR", {18.5f, -66.1f}},   {"QAT", {25.3f, 51.5f}},    {"REU", {-20.9f, 55.5f}},
    {"ROD", {-19.7f, 63.4f}},   {"ROU", {44.8f, 26.1f}},    {"RRW", {-1.9f, 30.1f}},
    {"RUS", {55.8f, 37.6f}},    {"S", {55.8f, 13.7f}},      {"SDN", {15.6f, 32.5f}},
    {"SEN", {14.7f, -17.4f}},   {"SEY", {-4.6f, 55.5f}},    {"SGA", {-54.3f, -36.5f}},
    {"SHN", {-15.9f, -5.7f}},   {"SLM", {-9.4f, 160.0f}},   {"SLV", {13.7f, -89.2f}},
    {"SMA", {-14.3f, -170.7f}}, {"SMO", {-13.8f, -171.8f}}, {"SMR", {43.9f, 12.4f}},
    {"SNG", {1.4f, 103.7f}},    {"SOM", {2.0f, 45.3f}},     {"SPM", {46.8f, -56.2f}},
    {"SRB", {44.8f, 20.5f}},    {"SRL", {8.5f, -13.2f}},    {"SSD", {4.9f, 31.6f}},
    {"STP", {0.3f, 6.7f}},      {"SUI", {46.9f, 7.4f}},     {"SUR", {5.9f, -55.2f}},
    {"SVK", {48.1f, 17.1f}},    {"SVN", {46.1f, 14.5f}},    {"SWZ", {-26.5f, 31.4f}},
    {"SXM", {18.0f, -63.1f}},   {"SYR", {33.5f, 36.3f}},    {"TCA", {21.5f, -71.1f}},
    {"TCD", {12.1f, 15.0f}},    {"TGO", {6.1f, 1.2f}},      {"THA", {13.8f, 100.5f}},
    {"TJK", {38.6f, 68.8f}},    {"TKL", {-9.2f, -171.8f}},  {"TKM", {38.0f, 58.4f}},
    {"TLS", {-8.6f, 125.6f}},   {"TON", {-21.1f, -175.2f}}, {"TRC", {-37.1f, -12.3f}},
    {"TRD", {10.7f, -61.5f}},   {"TUN", {36.8f, 10.2f}},    {"TUR", {39.9f, 32.9f}},
    {"TUV", {-8.5f, 179.2f}},   {"TWN", {25.2f, 121.4f}},   {"TZA", {-6.8f, 39.3f}},
    {"UAE", {24.2f, 54.2f}},    {"UGA", {0.3f, 32.6f}},     {"UKR", {50.5f, 30.5f}},
    {"URG", {-34.9f, -56.2f}},  {"USA", {35.5f, -77.2f}},   {"UZB", {41.3f, 69.3f}},
    {"VCT", {13.2f, -61.2f}},   {"VEN", {10.5f, -66.9f}},   {"VIR", {18.3f, -64.9f}},
    {"VRG", {18.4f, -64.6f}},   {"VTN", {21.0f, 105.8f}},   {"VUT", {-17.7f, 168.3f}},
    {"WAK", {19.3f, 166.6f}},   {"WAL", {-13.3f, -176.2f}}, {"YEM", {15.4f, 44.2f}},
    {"ZMB", {-15.4f, 28.3f}},   {"ZWE", {-17.8f, 31.0f}},
};

// The sites that the schedules name most, with the site's published coordinates rounded
// to a hundredth of a degree for the large relay stations, and the town's coordinates
// from an atlas where a schedule names the town that a station is near. Names are plain
// ASCII; an accented name matches its plain spelling ("J\x81lich" is Julich).
constexpr SitePosition site_table[] = {
    {"A'Seela", "OMA", {21.92f, 59.62f}},
    {"Abuja", "NIG", {9.06f, 7.49f}},
    {"Addis Ababa", "ETH", {9.03f, 38.74f}},
    {"Agat", "GUM", {13.39f, 144.66f}},
    {"Aligarh", "IND", {27.88f, 78.08f}},
    {"Allouis", "F", {47.17f, 2.20f}},
    {"Almaty", "KAZ", {43.25f, 76.92f}},
    {"Anchor Point", "ALS", {59.75f, -151.73f}},
    {"Ankara", "TUR", {39.93f, 32.86f}},
    {"Aparecida", "B", {-22.85f, -45.23f}},
    {"Ascension", "ASC", {-7.90f, -14.38f}},
    {"Athens", "GRC", {37.98f, 23.73f}},
    {"Avlis", "GRC", {38.38f, 23.60f}},
    {"Baghdad", "IRQ", {33.31f, 44.37f}},
    {"Bangkok", "THA", {13.75f, 100.50f}},
    {"Bauta", "CUB", {22.95f, -82.55f}},
    {"Beijing", "CHN", {39.90f, 116.40f}},
    {"Biblis", "D", {49.69f, 8.49f}},
    {"Bijeljina", "BIH", {44.76f, 19.21f}},
    {"Bonaire", "BES", {12.21f, -68.30f}},
    {"Brasilia", "B", {-15.79f, -47.88f}},
    {"Bratislava", "SVK", {48.15f, 17.11f}},
    {"Budapest", "HNG", {47.50f, 19.04f}},
    {"Buenos Aires", "ARG", {-34.60f, -58.38f}},
    {"Cairo", "EGY", {30.04f, 31.24f}},
    {"Cerrik", "ALB", {41.03f, 20.01f}},
    {"Chennai", "IND", {13.08f, 80.27f}},
    {"Colombo", "CLN", {6.93f, 79.86f}},
    {"Cypress Creek", "USA", {32.68f, -81.13f}},
    {"Dar es Salaam", "TZA", {-6.79f, 39.21f}},
    {"Darwin", "AUS", {-12.46f, 130.84f}},
    {"Delhi", "IND", {28.61f, 77.21f}},
    {"Delano", "USA", {35.77f, -119.25f}},
    {"Dhabbaya", "UAE", {24.19f, 54.23f}},
    {"Dhaka", "BGD", {23.81f, 90.41f}},
    {"Dushanbe", "TJK", {38.56f, 68.77f}},
    {"Ekala", "CLN", {7.10f, 79.91f}},
    {"Emirler", "TUR", {39.48f, 32.85f}},
    {"Flevoland", "HOL", {52.37f, 5.45f}},
    {"Fort Collins", "USA", {40.68f, -105.04f}},
    {"Galbeni", "ROU", {46.75f, 26.69f}},
    {"General Pacheco", "ARG", {-34.45f, -58.62f}},
    {"Gohren", "D", {53.53f, 11.61f}},
    {"Greenville", "USA", {35.47f, -77.20f}},
    {"Grigoriopol", "MDA", {47.15f, 29.30f}},
    {"Havana", "CUB", {23.11f, -82.37f}},
    {"Horby", "S", {55.82f, 13.67f}},
    {"Irkutsk", "RUS", {52.29f, 104.28f}},
    {"Islamabad", "PAK", {33.68f, 73.05f}},
    {"Ismaning", "D", {48.25f, 11.74f}},
    {"Issoudun", "F", {46.95f, 1.99f}},
    {"Jeddah", "ARS", {21.49f, 39.19f}},
    {"Julich", "D", {50.95f, 6.36f}},
    {"Junglinster", "LUX", {49.71f, 6.25f}},
    {"Kabul", "AFG", {34.53f, 69.17f}},
    {"Kajang", "MLA", {2.99f, 101.78f}},
    {"Kall", "D", {50.48f, 6.52f}},
    {"Kaliningrad", "RUS", {54.71f, 20.51f}},
    {"Kamalabad", "IRN", {35.77f, 51.00f}},
    {"Kashi", "CHN", {39.47f, 75.99f}},
    {"Kathmandu", "NPL", {27.70f, 85.32f}},
    {"Kekaha", "HWA", {21.99f, -159.76f}},
    {"Khabarovsk", "RUS", {48.48f, 135.08f}},
    {"Kigali", "RRW", {-1.95f, 30.06f}},
    {"Kimjae", "KOR", {35.80f, 126.88f}},
    {"Kinshasa", "COD", {-4.32f, 15.31f}},
    {"Kostinbrod", "BUL", {42.81f, 23.21f}},
    {"Kranji", "SNG", {1.42f, 103.73f}},
    {"Kujang", "KRE", {40.08f, 126.08f}},
    {"Kunming", "CHN", {25.04f, 102.71f}},
    {"Kununurra", "AUS", {-15.77f, 128.74f}},
    {"Kuwait", "KWT", {29.37f, 47.98f}},
    {"Kyiv", "UKR", {50.45f, 30.52f}},
    {"Lhasa", "CHN", {29.65f, 91.12f}},
    {"Lima", "PRU", {-12.05f, -77.04f}},
    {"Lisbon", "POR", {38.72f, -9.14f}},
    {"London", "G", {51.51f, -0.13f}},
    {"Madrid", "E", {40.42f, -3.70f}},
    {"Meyerton", "AFS", {-26.58f, 28.13f}},
    {"Miami", "USA", {25.77f, -80.19f}},
    {"Minsk", "BLR", {53.90f, 27.56f}},
    {"Montsinery", "GUF", {4.90f, -52.49f}},
    {"Moosbrunn", "AUT", {48.01f, 16.46f}},
    {"Moscow", "RUS", {55.76f, 37.62f}},
    {"Nairobi", "KEN", {-1.29f, 36.82f}},
    {"Nashville", "USA", {36.21f, -86.89f}},
    {"Nauen", "D", {52.65f, 12.91f}},
    {"New Orleans", "USA", {29.95f, -90.07f}},
    {"Noblejas", "E", {39.96f, -3.43f}},
    {"Novosibirsk", "RUS", {55.01f, 82.93f}},
    {"Okeechobee", "USA", {27.46f, -80.93f}},
    {"Orfordness", "G", {52.10f, 1.58f}},
    {"Orzu", "TJK", {37.53f, 68.80f}},
    {"Ottawa", "CAN", {45.42f, -75.70f}},
    {"Paochung", "TWN", {23.72f, 120.30f}},
    {"Paris", "F", {48.86f, 2.35f}},
    {"Petropavlovsk", "RUS", {53.02f, 158.65f}},
    {"Pinheira", "STP", {0.29f, 6.74f}},
    {"Prague", "CZE", {50.08f, 14.44f}},
    {"Pyongyang", "KRE", {39.03f, 125.75f}},
    {"Rampisham", "G", {50.81f, -2.64f}},
    {"Rangitaiki", "NZL", {-38.84f, 176.42f}},
    {"Red Lion", "USA", {39.90f, -76.58f}},
    {"Riyadh", "ARS", {24.71f, 46.68f}},
    {"Rome", "I", {41.90f, 12.50f}},
    {"Sackville", "CAN", {45.89f, -64.35f}},
    {"Saftica", "ROU", {44.63f, 26.07f}},
    {"Saipan", "MRA", {15.19f, 145.75f}},
    {"Santa Maria di Galeria", "CVA", {42.05f, 12.32f}},
    {"Santiago", "CHL", {-33.45f, -70.67f}},
    {"Sao Paulo", "B", {-23.55f, -46.63f}},
    {"Selebi-Phikwe", "BOT", {-21.98f, 27.84f}},
    {"Seoul", "KOR", {37.57f, 126.98f}},
    {"Shepparton", "AUS", {-36.33f, 145.42f}},
    {"Shijak", "ALB", {41.35f, 19.57f}},
    {"Sitkunai", "LTU", {55.04f, 23.81f}},
    {"Skelton", "G", {54.73f, -2.88f}},
    {"Sofia", "BUL", {42.70f, 23.32f}},
    {"Son Tay", "VTN", {21.14f, 105.50f}},
    {"Sottens", "SUI", {46.66f, 6.74f}},
    {"Taipei", "TWN", {25.03f, 121.57f}},
    {"Taldom", "RUS", {56.73f, 37.53f}},
    {"Talata Volonondry", "MDG", {-18.75f, 47.61f}},
    {"Tamsui", "TWN", {25.17f, 121.44f}},
    {"Tashkent", "UZB", {41.30f, 69.24f}},
    {"Tehran", "IRN", {35.69f, 51.39f}},
    {"Tiganesti", "ROU", {44.75f, 26.10f}},
    {"Tinang", "PHL", {15.35f, 120.62f}},
    {"Tinian", "MRA", {15.04f, 145.61f}},
    {"Tokyo", "J", {35.68f, 139.69f}},
    {"Toronto", "CAN", {43.65f, -79.38f}},
    {"Trincomalee", "CLN", {8.73f, 81.13f}},
    {"Udon Thani", "THA", {17.42f, 102.79f}},
    {"Ulaanbaatar", "MNG", {47.92f, 106.92f}},
    {"Urumqi", "CHN", {43.83f, 87.62f}},
    {"Vandiver", "USA", {33.50f, -86.47f}},
    {"Vienna", "AUT", {48.21f, 16.37f}},
    {"Vladivostok", "RUS", {43.12f, 131.89f}},
    {"Warsaw", "POL", {52.23f, 21.01f}},
    {"Washington", "USA", {38.91f, -77.04f}},
    {"Wertachtal", "D", {48.09f, 10.69f}},
    {"Woofferton", "G", {52.31f, -2.72f}},
    {"Xian", "CHN", {34.34f, 108.94f}},
    {"Yamata", "J", {36.17f, 139.83f}},
    {"Yavne", "ISR", {31.88f, 34.74f}},
    {"Yerevan", "ARM", {40.18f, 44.51f}},
    {"Zygi", "CYP", {34.73f, 33.33f}},
};

// country_position() looks codes up by halving the table.
static_assert(std::ranges::is_sorted(country_table, {}, &CountryPosition::itu_code));

// Tests plain character ranges, so the result does not depend on the locale, and a blank, hyphen,
// slash, apostrophe or byte above 127 ends a word. names_site() asks about folded text, but
// relay_country() asks about text as it came, which is why lower case letters must count too:
// without them "/rus-m" would give an empty code.
bool is_word_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The text in upper case plain letters: code page 437 letters become their plain letter.
std::string folded(std::string_view text) {
  // One character is added for each byte read, so the folded text is as long as the original.
  // names_site() relies on this when it compares the folded length with the cut width.
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    // The cast comes first because char may be signed: byte 0x81 would then be -127, pass the test
    // for codes below 128 and stay unfolded.
    auto code = static_cast<std::uint8_t>(c);
    // Only the first character of the replacement is kept, even if there are more, to hold the
    // length at one for one. The replacement must not be empty, since front() needs a character to
    // return.
    char letter = code < 128 ? c : platform::cp437_to_ascii(code).front();
    // Upper case is applied after the accent is gone, so a letter that came from code page 437 is
    // raised like any other: 0x81 becomes 'u' and then 'U', and "J\x81lich" ends as "JULICH".
    plain += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
  return plain;
}

// True when the folded text starts with the site's name as a whole word, or, as a text
// cut at `cut_width`, is the start of the name.
bool names_site(std::string_view text, std::string_view name, std::size_t cut_width) {
  // The table keeps names in mixed case, so the name is folded here for each comparison; `text`
  // must already be folded by the caller, as find_site() does.
  std::string site = folded(name);
  // A text that fills the column may have lost its end, so the test is turned round and the name
  // must start with the text. With a cut width of 8, "SANTA MA" finds "SANTA MARIA DI GALERIA",
  // while the shorter "SANTA" is taken as complete and does not. A text at least as long as the
  // name goes on to the whole word test below, whatever the width.
  if (text.size() >= cut_width && site.size() > text.size()) return site.starts_with(text);
  // Past this line the text is at least as long as the name, which the index in the next test
  // depends on.
  if (!text.starts_with(site)) return false;
  // The length is compared first so that the character after the name is read only when there is
  // one. That character must end the word: "LIMA 2" names Lima, but "LIMASSOL" does not, because
  // an 'S' follows the four letters.
  return text.size() == site.size() || !is_word_character(text[site.size()]);
}

// The ITU code that a relay note names: "/CVA" and "/RUS-m" name CVA and RUS.
std::optional<GeoPosition> relay_country(std::string_view text) {
  // Only a slash at the very start marks a relay note, so the caller has to remove leading blanks
  // first. A slash further on, as in "Nauen/D", gives nothing here.
  if (!text.starts_with('/')) return std::nullopt;
  std::string_view code = text.substr(1);
  // Counts the letters and digits after the slash. For "/RUS-m" the loop stops at the hyphen with
  // `end` at 3, and the bounds test stops it at the end of a text such as "/CVA".
  std::size_t end = 0;
  while (end < code.size() && is_word_character(code[end])) ++end;
  // country_position() does the folding, so a lower case code works as well. A lone "/" leaves an
  // empty code, which equals no table entry and so gives no position, as does a code the table
  // lacks.
  return country_position(code.substr(0, end));
}

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and lists the
// countries in the order of their codes.
std::span<const CountryPosition> country_positions() { return country_table; }
// Also a view of the constant table, in the order that find_site() scans it; callers should not
// count on strict alphabetical order, as Delhi stands before Delano.
std::span<const SitePosition> transmitter_sites() { return site_table; }

// Looks up one code exactly, in any case; a prefix or a longer text does not match. Since the key
// is folded, a code in the table must be in upper case plain letters to be found, and the
// compile-time check on the table covers only the order, not the case.
std::optional<GeoPosition> country_position(std::string_view itu_code) {
  std::string code = folded(blanks_trimmed(itu_code));
  // Gives the first entry whose code is not less than the key. The comparison here has to agree
  // with the order the table is sorted in, character by character, so that "D" comes before "DJI".
  auto found = std::lower_bound(
      std::begin(country_table), std::end(country_table), code,
      [](const CountryPosition& entry, const std::string& key) { return entry.itu_code < key; });
  // An unknown code lands on its neighbour or past the end, so both cases are tested, the end
  // first because it must not be read. "GBR" stops at GEO, the first code after it, and is
  // rejected because the codes differ; "ZZZ" runs past ZWE to the end.
  if (found == std::end(country_table) || found->itu_code != code) return std::nullopt;
  return found->position;
}

// Returns a pointer into the constant table, which the caller does not own and which stays valid,
// or null when no site matches. The text is trimmed and folded once here, before the scan, and
// `cut_width` is the length from which a text counts as possibly cut.
const SitePosition* find_site(std::string_view text, std::size_t cut_width) {
  std::string plain = folded(blanks_trimmed(text));
  // An empty text must stop here: with a cut width of 0 it would count as the cut start of every
  // name, and the first site of the table would be returned.
  if (plain.empty()) return nullptr;
  // The order of the table decides when a cut text fits several names: with a cut width of 3,
  // "TIN" gives Tinang, which stands before Tinian. A new entry can therefore change what short
  // cut texts find.
  for (const SitePosition& site : site_table) {
    if (names_site(plain, site.name, cut_width)) return &site;
  }
  return nullptr;
}

// Each step is tried only when the one before it found nothing, and the result is empty only when
// all three fail.
std::optional<GeoPosition> transmitter_position(std::string_view itu_code,
                                                std::string_view site_text, std::size_t cut_width) {
  // A named site wins without a look at the country code, so "Nauen" gives the German site even in
  // an entry filed under another country. It also gives the finer position: "Wertachtal" under D
  // yields 48.09, 10.69 and not the 52.6, 12.9 of the country's entry.
  if (const SitePosition* site = find_site(site_text, cut_width)) return site->position;
  // The text is trimmed here because relay_country() expects the slash as its first character. No
  // site name starts with a slash, so the step above never claims a relay note. For "/CVA" the
  // position is 42.0, 12.3, whatever the entry's own country is.
  if (auto relay = relay_country(blanks_trimmed(site_text))) return relay;
  // Reached for an empty or unknown site text and for a relay note whose code is not in the table;
  // the position is then that of the entry's own country, if its code is known.
  return country_position(itu_code);
}

}  // namespace common
