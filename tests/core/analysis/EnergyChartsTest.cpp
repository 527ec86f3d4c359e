/*
 * Draws the graph page from made-up figures and reads back titles, axes, points, colours and
 * visibility. Computed fills an Estimate with ramps of different slope, and EnergyCharts draws
 * from it and from a ProjectState; both stay with the caller, so a test can change them after
 * construction and draw again. The estimate's arrays run from 100 % flow down while the charts run
 * upwards: Expected reverses an array and StepValues reads a series, so that the two can be
 * compared. Controls are worked as a user would, by setting a value and then calling its handler.
 */
#include "core/analysis/EnergyCharts.h"

#include <gtest/gtest.h>

#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"
#include "support/MadeEstimate.h"

namespace fvx {
namespace {

using enum ApplicationCode;

// Index 0 is full flow and gets the largest value: Ramp(2) is 20, 18, ... 2. As no two steps are
// equal, a reversed array cannot pass for the right one.
StepArray Ramp(double scale) {
  StepArray values{};
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = scale * static_cast<double>(10 - k);
  return values;
}

// A computed project: every array distinct, so a wrong source or a wrong order shows.
struct ComputedProject {
  ProjectState state;
  Estimate estimate;
};

// A pump gets other scales than a fan, so figures of the wrong application show too: at full flow
// the drive costs 10 for a fan and 40 for a pump.
ComputedProject Computed(ApplicationCode applicationCode) {
  using enum ComparedMethod;
  const bool fan = applicationCode == Fan;
  ComputedProject computed{{}, test::EstimateWithMethods(applicationCode)};
  ProjectState& state = computed.state;
  Estimate& estimate = computed.estimate;
  state.ApplicationCode = applicationCode;
  // The euro sign in UTF-8, which the title of the cost axis has to end with.
  state.CurrencySymbol = "\xE2\x82\xAC";
  test::FiguresIn(estimate, Drive).yearCost = Ramp(fan ? 1 : 4);
  if (fan) {
    test::FiguresIn(estimate, OutletDamper).yearCost = Ramp(2);
    test::FiguresIn(estimate, InletVane).yearCost = Ramp(3);
  } else {
    test::FiguresIn(estimate, Valve).yearCost = Ramp(5);
  }
  test::FiguresIn(estimate, Custom1).yearCost = Ramp(6);
  test::FiguresIn(estimate, Custom2).yearCost = Ramp(7);
  estimate.stepHours = Ramp(fan ? 100 : 200);
  // Both duty cycles add up to 100 and neither is a ramp, so the time graph cannot be mistaken for
  // the hours graph.
  estimate.dutyCycle = fan ? std::array<int, 10>{1, 2, 9, 17, 24, 17, 13, 11, 6, 0}
                           : std::array<int, 10>{0, 5, 5, 10, 20, 20, 20, 10, 5, 5};
  return computed;
}

// The values a series carries at flow 10 % ... 100 %, read along its value axis.
std::vector<double> StepValues(const Chart& chart, const ChartSeries& series) {
  std::vector<double> values;
  // Point 0 is the origin that drawn series begin with, not a flow step; a full series of eleven
  // points gives ten values.
  for (std::size_t i = 1; i < series.points.size(); ++i) {
    const ChartPoint& point = series.points[i];
    // Horizontal bars carry the value along x and the flow along y, the reverse of the other
    // kinds.
    values.push_back(chart.kind == SeriesKind::HorizontalBar ? point.x : point.y);
  }
  return values;
}

std::vector<double> Expected(const StepArray& values) {
  std::vector<double> expected;
  // Flow 10 % (i = 1) is read from index 9 and 100 % (i = 10) from index 0, so Ramp(2) becomes 2,
  // 4, ... 20.
  for (int i = 1; i <= 10; ++i) expected.push_back(values[static_cast<std::size_t>(10 - i)]);
  return expected;
}

TEST(EnergyCharts, CostGraphOfFanAndPump) {
  struct Case {
    const char* name;
    ApplicationCode applicationCode;
    const char* title;
    std::array<const char*, 3> labels;
    std::array<bool, 3> active;
  };
  const Case cases[] = {
      {"fan",
       Fan,
       "Annual Operating Cost / Fan Application",
       {"Inverter", "Outlet Damper", "Inlet Vane"},
       {true, true, true}},
      {"pump",
       Pump,
       "Annual Operating Cost / Pumping Application",
       {"Inverter", "Throttling Valve", ""},
       {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two names refer to one hidden object that lives until the end of the loop body, and so
    // outlives the charts that read from it.
    auto [state, estimate] = Computed(c.applicationCode);
    EnergyCharts charts(state, estimate);
    charts.DrawCostGraph();
    const bool fan = c.applicationCode == Fan;
    using enum ComparedMethod;
    // A pump has no third method; its zeros only fill the place and are never compared, as that
    // slot is expected to be inactive.
    const std::array<StepArray, 3> sources{test::FiguresIn(estimate, Drive).yearCost,
                                           test::FiguresIn(estimate, fan ? OutletDamper : Valve).yearCost,
                                           fan ? test::FiguresIn(estimate, InletVane).yearCost : StepArray{}};
    for (const Chart& chart : charts.Charts) {
      SCOPED_TRACE(chart.name);
      ASSERT_EQ(chart.title, std::vector<std::string>{c.title});
      // With horizontal bars the axis titles change places as well: cost stands at the bottom and
      // flow on the left.
      const bool horizontal = chart.kind == SeriesKind::HorizontalBar;
      EXPECT_EQ(horizontal ? chart.bottomAxisTitle : chart.leftAxisTitle, "Operating cost \xE2\x82\xAC");
      EXPECT_EQ(horizontal ? chart.leftAxisTitle : chart.bottomAxisTitle, "Percentage Flow (%)");
      for (std::size_t slot = 0; slot < 3; ++slot) {
        const ChartSeries& series = chart.series[slot];
        EXPECT_EQ(series.title, c.labels[slot]);
        EXPECT_EQ(series.active, c.active[slot]);
        EXPECT_TRUE(series.showInLegend);
        ASSERT_FALSE(series.points.empty());
        EXPECT_EQ(series.points.front(), (ChartPoint{0, 0}));
        if (c.active[slot]) {
          EXPECT_EQ(StepValues(chart, series), Expected(sources[slot]));
          // Checks the flow positions, which StepValues leaves out: the first step lies at 10 and
          // the last at 100 on the flow axis.
          EXPECT_EQ(horizontal ? series.points[1].y : series.points[1].x, 10);
          EXPECT_EQ(horizontal ? series.points[10].y : series.points[10].x, 100);
        } else {
          // An inactive slot is not empty but keeps the origin point alone.
          EXPECT_EQ(series.points.size(), 1u);
        }
      }
    }
    EXPECT_EQ(charts.LegendLabels[0].text, "Inverter");
  }
}

TEST(EnergyCharts, CustomControlsAppearOnlyWhenSelected) {
  const std::array<std::array<bool, 2>, 4> selections{{{false, false}, {true, false}, {false, true}, {true, true}}};
  for (ApplicationCode applicationCode : {Fan, Pump}) {
    for (const auto& selected : selections) {
      SCOPED_TRACE(testing::Message() << "application " << static_cast<int>(applicationCode) << " custom "
                                      << selected[0] << selected[1]);
      auto [state, estimate] = Computed(applicationCode);
      state.Custom1Selected = selected[0];
      state.Custom2Selected = selected[1];
      // Both names are set in every round, so an unselected control must get a blank title
      // although the project holds a name for it.
      state.CustomTitle1Text = "Bypass";
      state.CustomTitle2Text = "Eddy Clutch";
      EnergyCharts charts(state, estimate);
      charts.DrawCostGraph();
      for (const Chart& chart : charts.Charts) {
        // The custom controls own slots 3 and 4 for fan and pump alike; they do not move up when a
        // pump leaves slot 2 unused.
        const std::array<const ChartSeries*, 2> custom{&chart.series[3], &chart.series[4]};
        const std::array<StepArray, 2> sources{test::FiguresIn(estimate, ComparedMethod::Custom1).yearCost,
                                               test::FiguresIn(estimate, ComparedMethod::Custom2).yearCost};
        const std::array<const char*, 2> titles{"Bypass", "Eddy Clutch"};
        for (std::size_t i = 0; i < 2; ++i) {
          EXPECT_EQ(custom[i]->active, selected[i]);
          EXPECT_EQ(custom[i]->title, selected[i] ? titles[i] : "");
          // Eleven points are the origin and ten steps; an unselected control has the origin only.
          EXPECT_EQ(custom[i]->points.size(), selected[i] ? 11u : 1u);
          if (selected[i]) {
            EXPECT_EQ(StepValues(chart, *custom[i]), Expected(sources[i]));
          }
        }
      }
    }
  }
}

TEST(EnergyCharts, HoursAndTimeGraphsCarrySlotThreeOnly) {
  struct Case {
    const char* name;
    ApplicationCode applicationCode;
    int selection;
    const char* title;
    const char* axis;
    // The point chart's axis title has no trailing blank while the other charts' titles do, so the
    // two are compared separately.
    const char* pointAxis;
  };
  const Case cases[] = {
      {"fan hours", Fan, EnergyCharts::HoursGraph, "Annual Hours of operation per percentage Flow Graph for Fans",
       "Annual Hours ", "Annual Hours"},
      {"pump hours", Pump, EnergyCharts::HoursGraph, "Annual Hours of operation per percentage Flow Graph for Pumps",
       "Annual Hours ", "Annual Hours"},
      {"fan time", Fan, EnergyCharts::TimeGraph, "Percentage Time per percentage Flow Graph for Fans",
       "Percentage Time (%) ", "Percentage Time (%)"},
      {"pump time", Pump, EnergyCharts::TimeGraph, "Percentage Time per percentage Flow Graph for Pumps",
       "Percentage Time (%) ", "Percentage Time (%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [state, estimate] = Computed(c.applicationCode);
    state.Custom1Selected = true;
    state.CustomTitle1Text = "Bypass";
    EnergyCharts charts(state, estimate);
    // Drawing the cost graph first, with a custom control selected, leaves titles and points in
    // other slots that the next graph has to clear away.
    charts.DrawCostGraph();
    charts.DrawSelectedGraph(c.selection);
    StepArray source = estimate.stepHours;
    if (c.selection == 2) {
      // The duty cycle holds whole numbers and is widened to double here, so one comparison serves
      // the hours and the time graphs.
      for (std::size_t k = 0; k < 10; ++k) source[k] = estimate.dutyCycle[k];
    }
    for (const Chart& chart : charts.Charts) {
      SCOPED_TRACE(chart.name);
      EXPECT_EQ(chart.title, std::vector<std::string>{c.title});
      const std::string axis = chart.kind == SeriesKind::Point ? c.pointAxis : c.axis;
      EXPECT_EQ(chart.kind == SeriesKind::HorizontalBar ? chart.bottomAxisTitle : chart.leftAxisTitle, axis);
      for (std::size_t slot = 0; slot < 5; ++slot) {
        const ChartSeries& series = chart.series[slot];
        EXPECT_EQ(series.title, "");
        EXPECT_EQ(series.active, slot == 2);
        // The one slot that carries figures is the one left out of the legend, since it has no
        // title to show there.
        EXPECT_EQ(series.showInLegend, slot != 2);
        EXPECT_EQ(series.points.size(), slot == 2 ? 11u : 1u);
      }
      EXPECT_EQ(StepValues(chart, chart.series[2]), Expected(source));
    }
  }
}

TEST(EnergyCharts, BeforeAnyComputationOrForAnUnknownApplication) {
  for (ApplicationCode applicationCode : {None, CoolingTower}) {
    SCOPED_TRACE(static_cast<int>(applicationCode));
    // The estimate does hold figures here, so empty graphs come from the application code and not
    // from a lack of data.
    auto [state, estimate] = Computed(applicationCode);
    EnergyCharts charts(state, estimate);
    for (int selection : {0, 1, 2}) {
      charts.DrawSelectedGraph(selection);
      for (const Chart& chart : charts.Charts) {
        // Not even the origin point may be left, unlike an inactive slot of a drawn graph.
        for (const ChartSeries& series : chart.series) EXPECT_TRUE(series.points.empty());
      }
    }
  }
  // An estimate of zeros: the graph shows eleven zero points, nothing stray.
  ProjectState fresh;
  fresh.ApplicationCode = ApplicationCode::Fan;
  const Estimate zeros = test::EstimateWithMethods(Fan);
  EnergyCharts charts(fresh, zeros);
  charts.DrawCostGraph();
  // Only the costs are zero. Chart 4 has upright bars, so its cost is y, while x still holds the
  // flow.
  for (const ChartPoint& point : charts.Charts[4].series[0].points) EXPECT_EQ(point.y, 0);
}

// An estimate that stopped part-way has no figures: none may reach a graph, whose titles are
// those of the project now shown.
TEST(EnergyCharts, AStoppedComputationDrawsNoFigures) {
  struct Case {
    const char* name;
    ApplicationCode applicationCode;
    int selection;
    const char* title;
  };
  const Case cases[] = {
      {"fan cost", Fan, EnergyCharts::CostGraph, "Annual Operating Cost / Fan Application"},
      {"pump cost", Pump, EnergyCharts::CostGraph, "Annual Operating Cost / Pumping Application"},
      {"fan hours", Fan, EnergyCharts::HoursGraph, "Annual Hours of operation per percentage Flow Graph for Fans"},
      {"pump time", Pump, EnergyCharts::TimeGraph, "Percentage Time per percentage Flow Graph for Pumps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [state, estimate] = Computed(c.applicationCode);
    state.Custom1Selected = true;
    EnergyCharts charts(state, estimate);
    // A complete drawing comes first so that there are points to lose; on a fresh object the check
    // below could pass without anything being cleared.
    charts.DrawSelectedGraph(c.selection);
    // The charts look at this same estimate, so clearing the flag takes effect at the next draw
    // without building them again.
    estimate.complete = false;
    charts.DrawSelectedGraph(c.selection);
    for (const Chart& chart : charts.Charts) {
      SCOPED_TRACE(chart.name);
      EXPECT_EQ(chart.title, std::vector<std::string>{c.title});
      // The titles stay but every series loses all its points, the origin included.
      for (const ChartSeries& series : chart.series) EXPECT_TRUE(series.points.empty());
    }
  }
}

TEST(EnergyCharts, SelectionOutsideTheListKeepsTheGraph) {
  auto [state, estimate] = Computed(Fan);
  EnergyCharts charts(state, estimate);
  charts.DrawHoursGraph();
  // A copy, not a reference: a reference would follow any redraw and always compare equal.
  const Chart before = charts.Charts[0];
  // These lie just outside the valid selections 0 to 2 on either side; both must leave the hours
  // graph as it is.
  for (int selection : {-1, 3}) charts.DrawSelectedGraph(selection);
  EXPECT_EQ(charts.Charts[0].title, before.title);
  EXPECT_EQ(charts.Charts[0].series[2].points, before.series[2].points);
  charts.SelectionGraphType.itemIndex = EnergyCharts::CostGraph;
  charts.SelectionGraphTypeChange();
  EXPECT_EQ(charts.Charts[0].title.front(), "Annual Operating Cost / Fan Application");
}

TEST(EnergyCharts, ShowsOnlyTheChartOfTheGraphType) {
  ProjectState state;
  Estimate estimate;
  EnergyCharts charts(state, estimate);
  // Types 0 and 7 lie just outside the six charts. For them every chart is hidden and
  // SelectedChart returns null, which a caller has to expect.
  for (int graphType = 0; graphType <= 7; ++graphType) {
    SCOPED_TRACE(graphType);
    state.GraphType = static_cast<SeriesKind>(graphType);
    charts.ShowSelectedChart();
    const bool inRange = graphType >= 1 && graphType <= 6;
    for (std::size_t i = 0; i < 6; ++i)
      EXPECT_EQ(charts.Charts[i].visible, inRange && graphType == static_cast<int>(i) + 1);
    // Graph types count from 1 and charts from 0, so type 5 is Charts[4].
    EXPECT_EQ(charts.SelectedChart(), inRange ? &charts.Charts[static_cast<std::size_t>(graphType - 1)] : nullptr);
  }
}

TEST(EnergyCharts, DesignedStylesAndColours) {
  ProjectState state;
  Estimate estimate;
  EnergyCharts charts(state, estimate);
  const std::array<SeriesKind, 6> kinds{SeriesKind::Area,  SeriesKind::Line, SeriesKind::HorizontalBar,
                                        SeriesKind::Point, SeriesKind::Bar,  SeriesKind::FastLine};
  // The series names do not tell the kind of their chart: the line chart starts with AreaSeries1
  // and the fast line chart with PointSeries1. Go by chart.kind instead.
  const std::array<const char*, 6> firstSeries{"Series1",    "AreaSeries1",     "LineSeries1",
                                               "BarSeries1", "HorizBarSeries1", "PointSeries1"};
  for (std::size_t i = 0; i < 6; ++i) {
    const Chart& chart = charts.Charts[i];
    SCOPED_TRACE(chart.name);
    EXPECT_EQ(chart.kind, kinds[i]);
    EXPECT_EQ(chart.series[0].name, firstSeries[i]);
    EXPECT_TRUE(chart.view3D);
    EXPECT_EQ(chart.series[0].colour, colours::Lime);
    EXPECT_EQ(chart.series[2].colour, colours::Blue);
    // The other slots differ from the fixed ones and from each other.
    for (std::size_t a = 0; a < 5; ++a) {
      // Compares each of the ten pairs of slots once, so no two methods in a chart can share a
      // colour.
      for (std::size_t b = a + 1; b < 5; ++b) EXPECT_NE(chart.series[a].colour, chart.series[b].colour);
    }
  }
  const Chart& fastLine = charts.Charts[5];
  EXPECT_EQ(fastLine.series[1].colour, colours::Red);
  EXPECT_EQ(fastLine.series[3].colour, colours::Green);
  EXPECT_EQ(fastLine.series[4].colour, colours::Yellow);
  for (std::size_t slot : {1u, 3u, 4u}) EXPECT_EQ(fastLine.series[slot].lineWidth, 2);
  EXPECT_EQ(charts.Charts[3].series[4].colour, colours::Yellow);
}

TEST(EnergyCharts, PatternFollowsTheCheckBoxWhenClicked) {
  ProjectState state;
  Estimate estimate;
  EnergyCharts charts(state, estimate);
  charts.BW.checked = true;
  charts.BWClick();
  // One hatch for each slot in slot order, so that the methods can be told apart without colour.
  const std::array<FillPattern, 5> hatches{FillPattern::BackwardDiagonal, FillPattern::Cross,
                                           FillPattern::DiagonalCross, FillPattern::ForwardDiagonal,
                                           FillPattern::Horizontal};
  for (const Chart& chart : charts.Charts) {
    SCOPED_TRACE(chart.name);
    for (std::size_t slot = 0; slot < 5; ++slot) {
      // Only the fast line chart is exempt; the line and point charts take the hatches too.
      const FillPattern expected = chart.kind == SeriesKind::FastLine ? FillPattern::Solid : hatches[slot];
      EXPECT_EQ(chart.series[slot].pattern, expected);
    }
  }
  charts.BW.checked = false;
  charts.BWClick();
  for (const Chart& chart : charts.Charts) {
    for (const ChartSeries& series : chart.series) EXPECT_EQ(series.pattern, FillPattern::Solid);
  }
}

TEST(EnergyCharts, ViewControls) {
  ProjectState state;
  Estimate estimate;
  EnergyCharts charts(state, estimate);
  charts.Bar3D.position = 42;
  charts.Bar3DChange();
  EXPECT_EQ(charts.Label6A.text, "3D View  42%");
  charts.ScrollBar3.position = 300;
  charts.ScrollBar3Change();
  for (const Chart& chart : charts.Charts) {
    EXPECT_EQ(chart.depthPercent, 42);
    EXPECT_EQ(chart.rotation, 300);
    // Once the bars have been moved the view must no longer be orthogonal; the reset further down
    // has to bring that back.
    EXPECT_FALSE(chart.orthogonal);
  }

  // 3D off: the bars are disabled and a moved rotation bar changes nothing.
  charts.CheckBox1.checked = false;
  charts.CheckBox1Click();
  EXPECT_FALSE(charts.Bar3D.enabled);
  EXPECT_FALSE(charts.ScrollBar3.enabled);
  // The position is set in code although the bar is disabled, so it is the handler itself that
  // must ignore the move: the rotation stays at 300.
  charts.ScrollBar3.position = 280;
  charts.ScrollBar3Change();
  for (const Chart& chart : charts.Charts) {
    EXPECT_FALSE(chart.view3D);
    EXPECT_EQ(chart.rotation, 300);
  }

  // Reset returns the view but leaves the bars and their label where they stood.
  charts.ResetGraphClick();
  for (const Chart& chart : charts.Charts) {
    EXPECT_TRUE(chart.orthogonal);
    EXPECT_EQ(chart.rotation, 345);
    EXPECT_EQ(chart.depthPercent, 15);
  }
  // From here the controls and the charts disagree on purpose: the bar stands at 42 while the
  // depth is 15, until a bar is moved again.
  EXPECT_EQ(charts.Bar3D.position, 42);
  EXPECT_EQ(charts.ScrollBar3.position, 280);
  EXPECT_EQ(charts.Label6A.text, "3D View  42%");

  charts.CheckBox1.checked = true;
  charts.CheckBox1Click();
  EXPECT_TRUE(charts.Bar3D.enabled);
  EXPECT_TRUE(charts.ScrollBar3.enabled);
}

TEST(EnergyCharts, PrepareGraphPageShowsTheCostGraph) {
  auto [state, estimate] = Computed(Pump);
  state.GraphType = SeriesKind::Bar;
  EnergyCharts charts(state, estimate);
  // Leaves the page as an earlier visit might: another graph selected, depth at 70 and rotation at
  // 300. Bar3DChange is not called, so the label of 15% checked below has to come from
  // PrepareGraphPage.
  charts.SelectionGraphType.itemIndex = EnergyCharts::TimeGraph;
  charts.Bar3D.position = 70;
  charts.ScrollBar3.position = 300;
  charts.ScrollBar3Change();
  charts.PrepareGraphPage();
  EXPECT_EQ(charts.SelectionGraphType.itemIndex, EnergyCharts::CostGraph);
  EXPECT_EQ(charts.Bar3D.position, 15);
  EXPECT_EQ(charts.Label6A.text, "3D View  15%");
  EXPECT_TRUE(charts.Charts[4].visible);
  EXPECT_EQ(charts.Charts[4].title.front(), "Annual Operating Cost / Pumping Application");
  for (const Chart& chart : charts.Charts) {
    const bool orthogonal =
        chart.kind == SeriesKind::Area || chart.kind == SeriesKind::HorizontalBar || chart.kind == SeriesKind::Bar;
    EXPECT_EQ(chart.orthogonal, orthogonal) << chart.name;
    // Preparing the page turns only the line, point and fast line charts back to 345. The three
    // orthogonal ones keep the 300 set above, so the old angle survives in them.
    EXPECT_EQ(chart.rotation, orthogonal ? 300 : 345) << chart.name;
  }
  // The leading blanks here and the trailing blank of the left axis title are part of the expected
  // texts.
  EXPECT_EQ(charts.DutyChart.title, std::vector<std::string>{"   Duty Cycle"});
  EXPECT_EQ(charts.DutyChart.bottomAxisTitle, "Percentage Flow (%)");
  EXPECT_EQ(charts.DutyChart.leftAxisTitle, "Percentage Time (%) ");
}

TEST(EnergyCharts, DutyChartFollowsTheApplication) {
  for (ApplicationCode applicationCode : {Fan, Pump}) {
    SCOPED_TRACE(static_cast<int>(applicationCode));
    auto [state, estimate] = Computed(applicationCode);
    EnergyCharts charts(state, estimate);
    charts.RefreshDutyChart();
    charts.RefreshDutyChart();  // refilled, not appended
    const ChartSeries& bars = charts.DutyChart.series.front();
    ASSERT_EQ(bars.points.size(), 11u);
    EXPECT_EQ(bars.points.front(), (ChartPoint{0, 0}));
    const auto& duty = estimate.dutyCycle;
    for (int i = 1; i <= 10; ++i) {
      // Duty entries run from full flow down as well: for a fan the bar at 60 % (i = 6) takes
      // entry 4, which is 24.
      EXPECT_EQ(bars.points[static_cast<std::size_t>(i)],
                (ChartPoint{i * 10.0, static_cast<double>(duty[static_cast<std::size_t>(10 - i)])}));
    }
  }
  ProjectState state;
  Estimate estimate;
  EnergyCharts charts(state, estimate);
  EXPECT_FALSE(charts.DutyChart.legendVisible);
  // The axis runs 5 past the last bar at 100, half the distance between two bars.
  EXPECT_EQ(charts.DutyChart.bottomAxis.maximum, 105.0);
  // Marking the duty cycle as invalid colours the bars red; the second call shows that the mark
  // can be taken back.
  charts.SetDutyBarsValid(false);
  EXPECT_EQ(charts.DutyChart.series.front().colour, colours::Red);
  charts.SetDutyBarsValid(true);
  EXPECT_EQ(charts.DutyChart.series.front().colour, colours::Blue);
}

TEST(EnergyCharts, GraphTypeButtonShowsThePickersChoice) {
  ProjectState state;
  state.GraphType = SeriesKind::Bar;
  test::FakePlatform fake;
  // Stands in for the user choosing in the picker window. It captures the state by reference, so
  // the choice lands where the charts read it. It returns Cancel, so the button has to follow the
  // state and not the window's result.
  fake.windows.onShow[WindowId::TGRSEL] = [&] {
    state.GraphType = SeriesKind::Line;
    return ModalResult::Cancel;
  };
  const Estimate estimate;
  EnergyCharts charts(state, estimate);
  // Makes the bar chart visible first; without this the last check could pass though nothing had
  // been hidden.
  charts.ShowSelectedChart();
  charts.BitBtn9Click(fake.windows);
  EXPECT_EQ(fake.windows.shown, std::vector<WindowId>{WindowId::TGRSEL});
  EXPECT_TRUE(charts.Charts[1].visible);
  EXPECT_FALSE(charts.Charts[4].visible);
}

}  // namespace
}  // namespace fvx
