// The "Prozkoumat" panel: its controls drive the main window's choice of orbit, and after each
// tick it shows what the window measured.
#include "app/ExplorePanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "app/Names.h"
#include "platform/forms/Application.h"
#include "sim/Bodies.h"
#include "sim/Force.h"
#include "sim/SweptOrbit.h"
#include "words/Numbers.h"
#include "words/Words.h"

namespace {

// The power of ten of a written number's leading digit: 2 for "123.4", −2 for "0.0123".
int LeadingPower(const std::string& written)
{
    const std::size_t point = std::min(written.find('.'), written.size());
    const std::size_t first = written.find_first_not_of("0.");
    if (first == std::string::npos) return 0;
    return first < point ? int(point - first) - 1 : -int(first - point);
}

// Places after the separator that give `digits` significant digits to a value of this size, at
// most six; one fewer where rounding carries it to the next power of ten (0.99996 is "1,000").
int PlacesFor(double value, int digits)
{
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    const int places = std::clamp(digits - 1 - magnitude, 0, 6);
    const bool carried = LeadingPower(Decimal(std::fabs(value), places, ".")) > magnitude;
    return carried && places > 0 ? places - 1 : places;
}

// `value` to `digits` significant digits.
std::string Significant(double value, int digits, const std::string& separator)
{
    return Decimal(value, PlacesFor(value, digits), separator);
}

// What the orbit's numbers are measured in, so that each can be checked from the others: a real
// body's semi-major axis and period T; for an orbit without a body the units a and T, T being
// the 540 steps the default screen's boxes count, which the default orbit takes 1,0052 of under
// gravity; under another force it revolves in another time, so only the steps are said.
std::string OrbitLine(const OrbitChoice& choice, const std::string& separator)
{
    if (const Body* real = RealBody(choice.body)) {
        const Body& body = *real;
        return Text("panel.orbit.body", {{"a", Significant(body.semiMajorAu, 5, separator)},
                                         {"period", Years(body.periodYears, PlacesFor(body.periodYears, 5), separator)}});
    }
    if (choice.body == 0 && choice.force != Force::Gravity)
        return Text("panel.orbit.steps", {{"steps", Plural("unit.steps", kTicksPerRevolution)}});
    if (choice.body == 0)
        return Text("panel.orbit.default", {{"steps", Plural("unit.steps", kTicksPerRevolution)},
                                            {"period", Decimal(DefaultPeriodInT(), 4, separator)}});
    return Text("panel.orbit.none");
}

// What the measured areas say of a force other than gravity, once two are complete: equal
// within the tenth of a per cent that every central force keeps them, or not.
std::string ForceSentence(Force force, std::optional<double> largestDifference)
{
    if (force == Force::Gravity || !largestDifference) return "";
    return *largestDifference < 0.1 ? Text("panel.force.sentence.central") : Text("panel.force.sentence.noncentral");
}

// Sets what changed only: a label or a shape that is set composes its area again, and the open
// panel is updated at every tick.
void SetText(TLabel* label, const std::string& text)
{
    if (label->Caption() != text) label->SetCaption(text);
}

void SetFill(TShape* shape, TColor color)
{
    if (shape->Brush().Color != color) shape->SetBrush({color});
}

}  // namespace

ExplorePanel::ExplorePanel(TForm& form, const Lesson& lesson, Requests requests)
    : form_(form), lesson_(lesson), requests_(std::move(requests))
{
    form.Bind("btnProzkoumat", btnProzkoumat);
    form.Bind("shpPanel", shpPanel);
    form.Bind("lblDraha", lblDraha);
    form.Bind("lstDraha", lstDraha);
    form.Bind("lblVystrednost", lblVystrednost);
    form.Bind("trbVystrednost", trbVystrednost);
    form.Bind("chbCelaDraha", chbCelaDraha);
    form.Bind("chbVlastniPlochy", chbVlastniPlochy);
    form.Bind("lblDelka", lblDelka);
    form.Bind("trbDelka", trbDelka);
    form.Bind("chbStejnaDoba", chbStejnaDoba);
    form.Bind("lstPocetPloch", lstPocetPloch);
    for (std::size_t i = 0; i < lblPodil.size(); ++i) form.Bind("lblPodil" + std::to_string(i + 1), lblPodil[i]);
    form.Bind("lblPlochy", lblPlochy);
    form.Bind("trbPlochy", trbPlochy);
    form.Bind("lblCas", lblCas);
    form.Bind("lblPlocha", lblPlocha);
    form.Bind("shpBarva1", firstRow_.swatch);
    form.Bind("lblCas1", firstRow_.time);
    form.Bind("lblVelikost1", firstRow_.size);
    form.Bind("shpSloupec1", firstRow_.bar);
    form.Bind("lblRozdil", lblRozdil);
    form.Bind("lblDoba", lblDoba);
    form.Bind("lblVzdalenost", lblVzdalenost);
    form.Bind("lblRychlostPlanety", lblRychlostPlanety);
    form.Bind("lblPlosnaRychlost", lblPlosnaRychlost);
    form.Bind("chbOtazka", chbOtazka);
    form.Bind("lblSila", lblSila);
    form.Bind("lstSila", lstSila);
    form.Bind("chbZvukPlochy", chbZvukPlochy);
    auto on = [&](const char* name, void (ExplorePanel::*handler)()) {
        form.Handler(name, TNotifyEvent([this, handler](TObject*) { (this->*handler)(); }));
    };
    on("btnProzkoumatClick", &ExplorePanel::btnProzkoumatClick);
    on("lstDrahaChange", &ExplorePanel::lstDrahaChange);
    on("trbVystrednostChange", &ExplorePanel::trbVystrednostChange);
    on("chbCelaDrahaClick", &ExplorePanel::chbCelaDrahaClick);
    on("chbVlastniPlochyClick", &ExplorePanel::chbVlastniPlochyClick);
    on("trbDelkaChange", &ExplorePanel::trbDelkaChange);
    on("chbStejnaDobaClick", &ExplorePanel::chbStejnaDobaClick);
    on("lstPocetPlochChange", &ExplorePanel::lstPocetPlochChange);
    on("trbPlochyChange", &ExplorePanel::trbPlochyChange);
    on("chbOtazkaClick", &ExplorePanel::chbOtazkaClick);
    on("lstSilaChange", &ExplorePanel::lstSilaChange);
    on("chbZvukPlochyClick", &ExplorePanel::chbZvukPlochyClick);
}

void ExplorePanel::Loaded(const std::string& separator)
{
    separator_ = separator;
    std::vector<std::string> names;
    for (const Body& body : kBodies) names.push_back(NameOf(body));
    lstDraha->SetItems(std::move(names));
    lstDraha->SetAccessibleName(Text("panel.orbit"));
    std::vector<std::string> forces;
    for (const ForceInfo& force : kForces) forces.push_back(NameOf(force));
    lstSila->SetItems(std::move(forces));
    lstSila->SetAccessibleName(Text("panel.force"));
    trbVystrednost->SetAccessibleName(Text("panel.eccentricity.name"));
    trbPlochy->SetAccessibleName(Text("panel.areas.name"));
    trbDelka->SetAccessibleName(Text("placed.length.name"));
    std::vector<std::string> counts;
    for (int n = kFewestStretches; n <= kMostStretches; ++n) counts.push_back(Plural("placed.count", n));
    lstPocetPloch->SetItems(std::move(counts));
    lstPocetPloch->SetAccessibleName(Text("panel.areas.name"));
    std::vector<std::string> lengths;
    for (int p = trbDelka->Min(); p <= trbDelka->Max(); ++p) lengths.push_back(Decimal(p / 100.0, 2, separator_) + " T");
    trbDelka->SetValueTexts(std::move(lengths));
    std::vector<std::string> eccentricities;
    for (int p = trbVystrednost->Min(); p <= trbVystrednost->Max(); ++p)
        eccentricities.push_back(Decimal(p / 100.0, 2, separator_));
    trbVystrednost->SetValueTexts(std::move(eccentricities));
    // The layout's first row, and below it the others a row's height apart, after every other
    // control: drawn above the panel's ground.
    barLongest_ = firstRow_.bar->Width();
    const int pitch = firstRow_.time->Height();
    rows_.push_back(firstRow_);
    for (int i = 1; i < kMostAreas; ++i) {
        Row row{new TShape(&form_), new TLabel(&form_), new TLabel(&form_), new TShape(&form_)};
        const std::string n = std::to_string(i + 1);
        row.swatch->SetName("shpBarva" + n);
        row.time->SetName("lblCas" + n);
        row.size->SetName("lblVelikost" + n);
        row.bar->SetName("shpSloupec" + n);
        for (TLabel* label : {row.time, row.size}) {
            label->SetAutoSize(false);
            label->SetTransparent(true);
        }
        row.size->SetAlignment(firstRow_.size->Alignment());
        row.bar->SetPen(firstRow_.bar->Pen());
        const TControl* first[] = {firstRow_.swatch, firstRow_.time, firstRow_.size, firstRow_.bar};
        TControl* copy[] = {row.swatch, row.time, row.size, row.bar};
        for (std::size_t k = 0; k < std::size(copy); ++k) {
            const TRect b = first[k]->BoundsRect();
            copy[k]->SetBounds(b.Left, b.Top + i * pitch, b.Width(), b.Height());
            copy[k]->SetFont(first[k]->Font());
            copy[k]->SetVisible(false);
            copy[k]->SetParent(&form_);
        }
        rows_.push_back(row);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        rows_[i].time->SetAccessibleName(Text("panel.row.time", {{"n", n}}));
        rows_[i].size->SetAccessibleName(Text("panel.row.size", {{"n", n}}));
    }
    // Read after the whole window, not among its controls.
    for (TControl* c : Controls()) c->SetReadingGroup(1);
    for (TControl* c : PlacedControls()) c->SetReadingGroup(1);
    for (TLabel* c : lblPodil) c->SetReadingGroup(1);
    for (const Row& row : rows_)
        for (TControl* c : std::initializer_list<TControl*>{row.swatch, row.time, row.size, row.bar}) c->SetReadingGroup(1);
}

std::vector<TControl*> ExplorePanel::PlacedControls() const
{
    return {lblDelka, trbDelka, chbStejnaDoba, lstPocetPloch};
}

std::vector<TControl*> ExplorePanel::Controls() const
{
    std::vector<TControl*> controls{shpPanel,  lblDraha,  lstDraha,  lblVystrednost, trbVystrednost,
                                    chbCelaDraha, chbVlastniPlochy, lblPlochy, trbPlochy, lblCas,  lblPlocha,
                                    lblRozdil, lblDoba,   lblVzdalenost, lblRychlostPlanety, lblPlosnaRychlost,
                                    lblSila,   lstSila,   chbOtazka, chbZvukPlochy};
    controls.insert(controls.end(), withPanel_.begin(), withPanel_.end());
    return controls;
}

void ExplorePanel::ShowWithPanel(std::initializer_list<TControl*> controls)
{
    for (TControl* c : controls) {
        withPanel_.push_back(c);
        c->SetReadingGroup(1);
        c->SetVisible(opened_);
    }
}

void ExplorePanel::SetOpened(bool opened)
{
    if (opened == opened_) return;
    opened_ = opened;
    // Hidden first, so that the focus leaves a control that goes; shown last, so that it can
    // come to one.
    if (!opened) {
        for (TControl* c : Controls()) c->SetVisible(false);
        ShowPlaced();
    }
    form_.SetClientWidth(opened ? kExploreWidth : 800);
    // Closed, the panel followed no tick: its controls come to the choice before they are seen.
    if (opened) {
        ShowChoice();
        for (TControl* c : Controls()) c->SetVisible(true);
    }
    Update();
    if (requests_.opened) requests_.opened();
}

void ExplorePanel::Toggle()
{
    if (lesson_.Blank()) return;
    if (!opened_) focusBeforeOpen_ = form_.ActiveControl();
    SetOpened(!opened_);
    if (opened_) lstDraha->SetFocus();
    else if (focusBeforeOpen_ && focusBeforeOpen_->CanFocus()) focusBeforeOpen_->SetFocus();
}

void ExplorePanel::btnProzkoumatClick()
{
    Toggle();
}

int ExplorePanel::ChosenAreas() const
{
    if (chbVlastniPlochy->Checked()) return kPlacedAreas;
    return chbCelaDraha->Checked() ? trbPlochy->Position() : 0;
}

void ExplorePanel::Choose(int body, double eccentricity)
{
    if (showing_) return;
    OrbitChoice choice;
    choice.body = body;
    choice.eccentricity = eccentricity;
    choice.areas = ChosenAreas();
    const int force = lstSila->ItemIndex();
    if (force >= 0) choice.force = kForces[std::size_t(force)].force;
    requests_.choose(choice);
}

void ExplorePanel::lstDrahaChange()
{
    const int body = lstDraha->ItemIndex();
    // The index is negative when no body is selected, as after the slider was moved; that is not a
    // choice.
    if (body >= 0) Choose(body, kBodies[std::size_t(body)].eccentricity);
}

// Moving the slider leaves the bodies: an orbit of that eccentricity with the default's period.
void ExplorePanel::trbVystrednostChange()
{
    Choose(-1, trbVystrednost->Position() / 100.0);
}

// The whole period's areas and the placed stretches exclude each other: ticking one unticks
// the other.
void ExplorePanel::chbCelaDrahaClick()
{
    if (showing_) return;
    showing_ = true;
    if (chbCelaDraha->Checked()) chbVlastniPlochy->SetChecked(false);
    showing_ = false;
    const OrbitChoice& now = lesson_.Choice();
    Choose(now.body, now.eccentricity);
}

void ExplorePanel::chbVlastniPlochyClick()
{
    if (showing_) return;
    showing_ = true;
    if (chbVlastniPlochy->Checked()) chbCelaDraha->SetChecked(false);
    showing_ = false;
    const OrbitChoice& now = lesson_.Choice();
    Choose(now.body, now.eccentricity);
}

// With "stejná doba" every stretch takes the time, else the selected one (the first if none).
void ExplorePanel::trbDelkaChange()
{
    if (showing_) return;
    const double length = trbDelka->Position() / 100.0;
    requests_.place([length](PlacedStretches& placed) { placed.SetLength(length); });
}

void ExplorePanel::chbStejnaDobaClick()
{
    if (showing_) return;
    const bool on = chbStejnaDoba->Checked();
    requests_.place([on](PlacedStretches& placed) { placed.SetSameTime(on); });
}

void ExplorePanel::lstPocetPlochChange()
{
    if (showing_ || lstPocetPloch->ItemIndex() < 0) return;
    const int count = kFewestStretches + lstPocetPloch->ItemIndex();
    requests_.place([count](PlacedStretches& placed) { placed.SetCount(count); });
}

// Ticked before the first Start, the question is asked at once; later it changes nothing shown.
void ExplorePanel::chbOtazkaClick()
{
    if (!showing_) requests_.question(chbOtazka->Checked());
}

void ExplorePanel::chbZvukPlochyClick()
{
    if (!showing_) requests_.areaTick(chbZvukPlochy->Checked());
}

void ExplorePanel::trbPlochyChange()
{
    const OrbitChoice& now = lesson_.Choice();
    Choose(now.body, now.eccentricity);
}

void ExplorePanel::lstSilaChange()
{
    const OrbitChoice& now = lesson_.Choice();
    Choose(now.body, now.eccentricity);
}

void ExplorePanel::Show()
{
    // Before the layout is loaded, or closed: nobody sees or reads its controls until it opens.
    if (rows_.empty() || !opened_) return;
    ShowChoice();
    Update();
}

void ExplorePanel::ShowChoice()
{
    const OrbitChoice& choice = lesson_.Choice();
    showing_ = true;
    lstDraha->SetItemIndex(choice.body);
    if (choice.body < 0) lstDraha->SetItemIndex(-1);
    trbVystrednost->SetPosition(int(std::lround(choice.eccentricity * 100)));
    chbCelaDraha->SetChecked(choice.areas > 0);
    chbVlastniPlochy->SetChecked(choice.areas == kPlacedAreas);
    if (choice.areas > 0) trbPlochy->SetPosition(choice.areas);
    trbPlochy->SetEnabled(choice.areas > 0);
    if (const PlacedStretches* placed = lesson_.Placed()) {
        const Placement& layout = placed->Layout();
        trbDelka->SetPosition(int(std::lround(layout.stretches[std::size_t(placed->LengthTarget())].length * 100)));
        chbStejnaDoba->SetChecked(layout.sameTime);
        lstPocetPloch->SetItemIndex(placed->Count() - kFewestStretches);
    }
    for (std::size_t i = 0; i < kForces.size(); ++i)
        if (kForces[i].force == choice.force) lstSila->SetItemIndex(int(i));
    chbOtazka->SetChecked(lesson_.QuestionOn());
    chbZvukPlochy->SetChecked(lesson_.AreaTickOn());
    showing_ = false;
    SetText(lblVystrednost, Text("panel.eccentricity", {{"value", Decimal(choice.eccentricity, 3, separator_)}}));
    SetText(lblDoba, OrbitLine(choice, separator_));
    SetText(lblPlochy, Text("panel.areas", {{"n", std::to_string(trbPlochy->Position())}}));
    SetText(lblDelka, Text("placed.length", {{"t", Decimal(trbDelka->Position() / 100.0, 2, separator_)}}));
}

// An area's expected size, which fills its bar: the ellipse's πab times its share of the period
// (the default orbit's boxes time 0,100 T of its period of DefaultPeriodInT()).
double ExplorePanel::FullArea() const
{
    const OrbitChoice& choice = lesson_.Choice();
    const Body* real = RealBody(choice.body);
    const double a = real ? real->semiMajorAu : 1.0;
    const double share = choice.areas > 0 ? 1.0 / choice.areas : choice.body == 0 ? 0.1 / DefaultPeriodInT() : 0.1;
    return std::numbers::pi * a * a * std::sqrt(1 - choice.eccentricity * choice.eccentricity) * share;
}

std::string ExplorePanel::TimeText(const AreaRow& area) const
{
    std::string time = Decimal(area.time, 3, separator_) + " T";
    if (area.days) time += " · " + Duration(*area.days, kDaysInYear, separator_);
    return time;
}

std::string ExplorePanel::SizeText(const AreaRow& area, const OrbitUnits& units) const
{
    // One number of places for the whole table: four significant digits of a full area.
    return Decimal(area.size, PlacesFor(FullArea(), 4), separator_) + " " + Text(units.area);
}

// Said the panel open or not; the default screen's own boxes say theirs.
void ExplorePanel::AreaCompleted(int area)
{
    if (IsDefault(lesson_.Choice()) || lesson_.Placed()) return;
    const AreaRow row = lesson_.Orbit().Areas().at(std::size_t(area));
    const Row& shown = rows_.at(std::size_t(area));
    Application->CurrentBackend().Announce(shown.time->AccessibleName() + ": " + TimeText(row) + "; " +
                                           shown.size->AccessibleName() + ": " + SizeText(row, lesson_.Orbit().Units()));
}

// The sentence changes as the areas complete; it is said when the revolution has shown them all.
void ExplorePanel::RevolutionClosed()
{
    const std::string sentence =
        ForceSentence(lesson_.Choice().force, LargestDifferencePercent(lesson_.Orbit().Areas()));
    if (!sentence.empty()) Application->CurrentBackend().Announce(sentence);
}

void ExplorePanel::Update()
{
    if (rows_.empty()) return;
    const PlacedStretches* placed = lesson_.Placed();
    const std::vector<AreaRow> areas = placed ? placed->Rows() : lesson_.Orbit().Areas();
    const OrbitUnits units = lesson_.Orbit().Units();
    const std::string& separator = separator_;
    // The placed stretches' bars side by side: the largest one's full.
    double full = FullArea();
    if (placed)
        full = std::max_element(areas.begin(), areas.end(), [](const AreaRow& a, const AreaRow& b) { return a.size < b.size; })->size;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        const bool shown = opened_ && i < areas.size();
        for (TControl* c : std::initializer_list<TControl*>{row.swatch, row.time, row.size, row.bar})
            c->SetVisible(shown);
        if (i >= areas.size()) continue;
        const AreaRow& area = areas[i];
        if (!shown) continue;
        const std::string time = TimeText(area), size = SizeText(area, units);
        SetFill(row.swatch, area.color);
        SetFill(row.bar, area.color);
        SetText(row.time, time);
        SetText(row.size, size);
        const int length = int(std::lround(std::clamp(area.size / full, 0.0, 1.0) * barLongest_));
        row.bar->SetBounds(row.bar->Left(), row.bar->Top(), length, row.bar->Height());
    }
    ShowPlaced();
    if (!opened_) return;
    if (placed && !placed->Layout().sameTime) {
        for (std::size_t i = 0; i < areas.size(); ++i)
            SetText(lblPodil[i], Text("placed.ratio", {{"n", std::to_string(i + 1)},
                                                       {"value", Significant(areas[i].size / areas[i].time, 5, separator)},
                                                       {"unit", Text(units.area)}}));
    }
    // Unequal times compare each stretch's size ÷ time, which the law keeps the same.
    const bool perTime = placed && !placed->Layout().sameTime;
    std::vector<AreaRow> compared = areas;
    if (perTime)
        for (AreaRow& row : compared) row.size /= row.time;
    const std::optional<double> difference = LargestDifferencePercent(compared);
    std::string differenceText;
    if (difference && perTime) differenceText = Text("placed.difference.ratio", {{"value", Decimal(*difference, 3, separator)}});
    else if (difference) differenceText = Text("panel.difference", {{"value", Decimal(*difference, 3, separator)}});
    SetText(lblRozdil, differenceText);
    SetText(lblSila, ForceSentence(lesson_.Choice().force, difference));
    const LiveValues live = lesson_.Orbit().Live();
    SetText(lblVzdalenost,
            Text("panel.distance", {{"value", Significant(live.distance, 4, separator)}, {"unit", Text(units.length)}}));
    SetText(lblRychlostPlanety,
            Text("panel.speed", {{"value", Significant(live.speed, 3, separator)}, {"unit", Text(units.speed)}}));
    SetText(lblPlosnaRychlost, Text("panel.areal.speed", {{"value", Significant(live.arealVelocity, 5, separator)},
                                                          {"unit", Text(units.arealVelocity)}}));
}

void ExplorePanel::ShowPlaced()
{
    const PlacedStretches* placed = lesson_.Placed();
    const bool shown = opened_ && placed;
    for (TControl* c : std::initializer_list<TControl*>{lblPlochy, trbPlochy}) c->SetVisible(opened_ && !placed);
    for (TControl* c : PlacedControls()) c->SetVisible(shown);
    for (std::size_t i = 0; i < lblPodil.size(); ++i)
        lblPodil[i]->SetVisible(shown && !placed->Layout().sameTime && int(i) < placed->Count());
}
