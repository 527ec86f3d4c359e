/*
 * Presents the main window's model as menus, a toolbar, a background with a link, and a status
 * bar. Control runs one way: an action calls a model method, and Refresh then copies the model's
 * state into the widgets. The model can also ask for a refresh itself through its StatusChanged
 * callback. Start-up work waits until the window is on screen, where FormShow runs once and may
 * start a one-shot timer. Closing is decided by the model.
 */
#include "desktop/shell/TForm1View.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/shell/TForm1.h"
#include "core/shell/TForm1Texts.h"
#include "core/summary/PlantSummaryTexts.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/forms/WindowTitle.h"
#include "desktop/shell/ShellResources.h"
#include "desktop/shell/TLink.h"
#include "desktop/summary/PlantSummaryView.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = form1_text;

constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 700;
// In milliseconds, the delay between FormShow starting the timer and the model's Timer1Timer.
constexpr int kTimer1Interval = 10;

QString Text(const char* key) { return Q(TForm1Texts().Text(key)); }

// A path shown as a menu item: "&" would otherwise be read as a mnemonic.
QString MenuText(const std::string& path) { return Q(path).replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The platform's Quit key; where its theme names none (the offscreen one), Ctrl+Q, the key of
// every Linux desktop.
QList<QKeySequence> QuitKeys() {
  // An action given an empty key list would have no shortcut, hence the fallback.
  const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
  return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : keys;
}

// The background picture, stretched over the client area whatever its size.
class Background : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    // The picture is redrawn only when the widget's size differs from the cached one. The
    // comparison uses device-independent units: at ratio 2 a 1000x700 widget has a 2000x1400 pixel
    // picture that still compares as 1000x700. The cache starts empty, so the first paint fills
    // it.
    if (picture_.deviceIndependentSize().toSize() != size()) {
      picture_ = ShellPicture(QStringLiteral("background"), size());
    }
    QPainter painter(this);
    // Shows through wherever the picture is transparent.
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

}  // namespace

TForm1View::TForm1View(TForm1& model, Shell& shell, QWidget* parent)
    : QMainWindow(parent), model_(model), timer1_(new QTimer(this)) {
  setObjectName(QStringLiteral("TForm1"));
  timer1_->setSingleShot(true);
  timer1_->setInterval(kTimer1Interval);
  connect(timer1_, &QTimer::timeout, this, [this] {
    model_.Timer1Timer();
    Refresh();
  });
  // The menus come first because the toolbar looks up actions they create. The first Refresh has
  // to follow all four steps, since it uses the recent entries, the link and the status labels
  // without checking them for null.
  BuildMenus();
  BuildToolBar();
  BuildCentre(shell);
  BuildStatusBar();
  FitToScreen(*this, QSize(kClientWidth, kClientHeight), WindowSizing::Resizable);
  model_.StatusChanged = [this] { Refresh(); };
  Refresh();
}

// The model is held by reference and can outlive the window, so the callback that captures this
// window is taken out.
TForm1View::~TForm1View() { model_.StatusChanged = nullptr; }

// Makes an action that runs a model method and then refreshes the window, so that whatever the
// method changed is shown. The window owns the action, and its object name is what findChild uses
// in BuildToolBar.
QAction* TForm1View::Command(const char* name, const char* textKey, void (TForm1::*handler)()) {
  auto* action = new QAction(Text(textKey), this);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, [this, handler] {
    (model_.*handler)();
    Refresh();
  });
  return action;
}

// Not modal: the user may keep the summary beside the wizard of a project opened from it.
void TForm1View::ShowPlantSummary() {
  // The callback uses this window, which is also the summary's parent, so the summary cannot
  // outlive it.
  auto* summary = new PlantSummaryView(
      [this](const std::string& path) {
        model_.OpenChosen(path);
        Refresh();
      },
      model_.CompanyLogo(), this);
  // A new summary is made for each request, so a closed one must delete itself or it would pile up
  // until the main window goes.
  summary->setAttribute(Qt::WA_DeleteOnClose);
  summary->show();
}

void TForm1View::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("BarManagerBar2"));
  bar->setAccessibleName(Text(t::MenuBarName));

  QMenu* file = bar->addMenu(Text(t::FileMenu));
  file->setObjectName(QStringLiteral("dxBarSubItem1"));
  QAction* newProject = Command("NewProject", t::NewProject, &TForm1::NewProjectClick);
  newProject->setShortcut(QKeySequence::New);
  file->addAction(newProject);
  file->addSeparator();
  QAction* open = Command("OpenProject", t::OpenProject, &TForm1::OpenfilebuttonClick);
  open->setShortcut(QKeySequence::Open);
  QAction* save = Command("SaveLargeButton", t::SaveProject, &TForm1::SavefilebuttonClick);
  save->setShortcut(QKeySequence::Save);
  file->addActions({open, save, Command("SaveAsLargeButton1", t::SaveAs, &TForm1::SaveAsLargeButton1Click)});
  file->addSeparator();
  file->addAction(Command("dxBarButton1", t::CloseProject, &TForm1::CloseProjectClick));
  file->addSeparator();
  file->addAction(Command("PropertiesLargeButton1", t::ProgramSetup, &TForm1::PropertiesClick));
  file->addSeparator();
  QAction* summary = file->addAction(Q(PlantSummaryTexts().Text(summary_text::MenuItem)));
  summary->setObjectName(QStringLiteral("PlantSummary"));
  connect(summary, &QAction::triggered, this, &TForm1View::ShowPlantSummary);
  file->addSeparator();
  // The arrays count from 0 but the object names and HISClick count from 1: the first entry is
  // recent_[0], named HIS1, and calls HISClick(1). The entries start with empty text; Refresh
  // fills them and hides the unused ones.
  for (int i = 0; i < TForm1::RecentCount; ++i) {
    QAction* entry = file->addAction(QString());
    entry->setObjectName(QStringLiteral("HIS%1").arg(i + 1));
    connect(entry, &QAction::triggered, this, [this, i] {
      model_.HISClick(i + 1);
      Refresh();
    });
    recent_[i] = entry;
  }
  file->addSeparator();
  QAction* exit = file->addAction(Text(t::Exit));
  exit->setObjectName(QStringLiteral("dxBarButton7"));
  exit->setShortcuts(QuitKeys());
  // Leaves through close, so closeEvent asks the model just as it does for the window's close box.
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* estimation = bar->addMenu(Text(t::EstimationMenu));
  estimation->setObjectName(QStringLiteral("dxBarSubItem2"));
  estimation->addAction(Command("FanApplication", t::FanApplication, &TForm1::FAN_ANALYSISClick));
  estimation->addAction(Command("PumpApplication", t::PumpApplication, &TForm1::PUMP_ANALYSISClick));

  QMenu* tools = bar->addMenu(Text(t::ToolsMenu));
  tools->setObjectName(QStringLiteral("siTools"));
  tools->addAction(Command("BtnCalc", t::Calculator, &TForm1::BtnCalcClick));
  tools->addSeparator();
  tools->addAction(Command("Formulas", t::FormulasEnglish, &TForm1::FormularClick));
  tools->addAction(Command("formulas2", t::FormulasMetric, &TForm1::formulas2Click));

  QMenu* help = bar->addMenu(Text(t::HelpMenu));
  help->setObjectName(QStringLiteral("siHelp"));
  QAction* contents = Command("HelpLargeButton1", t::HelpContents, &TForm1::HelpLargeButton1Click);
  contents->setShortcut(QKeySequence::HelpContents);
  help->addAction(contents);
  help->addSeparator();
  help->addAction(Command("btnHomePage", t::VisitWeb, &TForm1::btnHomePageClick));
  help->addSeparator();
  help->addAction(Command("btnAboutUs", t::About, &TForm1::About1Click));
}

void TForm1View::BuildToolBar() {
  QToolBar* bar = addToolBar(Text(t::ToolBarName));
  bar->setObjectName(QStringLiteral("BarManagerBar1"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->setIconSize(QSize(32, 32));
  // Keeps away Qt's built-in context menu, with which the user could hide the toolbar.
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  // The first three buttons reuse the menu's own actions, so a click and a menu choice run the
  // same code. They are found by object name, and a changed name would give a null pointer in the
  // loop below. The fourth action is made here and appears in no menu.
  const struct {
    QAction* action;
    const char* picture;
  } buttons[] = {{findChild<QAction*>(QStringLiteral("NewProject")), "tool-new"},
                 {findChild<QAction*>(QStringLiteral("OpenProject")), "tool-open"},
                 {findChild<QAction*>(QStringLiteral("SaveLargeButton")), "tool-save"},
                 {Command("ActiveLargeButton1", t::ActiveProject, &TForm1::ActiveLargeButton1Click), "tool-active"}};
  for (const auto& button : buttons) {
    button.action->setIcon(QIcon(ShellPicture(QString::fromLatin1(button.picture), QSize(32, 32))));
    bar->addAction(button.action);
  }
}

void TForm1View::BuildCentre(Shell& shell) {
  auto* centre = new Background(this);
  centre->setObjectName(QStringLiteral("Image1"));
  url_ = new TLink(&shell, centre);
  url_->setObjectName(QStringLiteral("URL"));
  url_->setToolTip(Text(t::LinkHint));
  auto* layout = new QVBoxLayout(centre);
  // The stretch takes the spare height and pushes the link down to the bottom left corner.
  layout->addStretch();
  layout->addWidget(url_, 0, Qt::AlignLeft | Qt::AlignBottom);
  setCentralWidget(centre);
}

void TForm1View::BuildStatusBar() {
  statusPanel1_ = new QLabel(this);
  statusPanel1_->setObjectName(QStringLiteral("StatusPanel1"));
  statusPanel1_->setTextFormat(Qt::PlainText);  // the project name is the user's text, never markup
  // The two panels keep fixed widths of 369 and 95, so changing texts do not shift the message
  // beside them.
  statusPanel1_->setFixedSize(369, 22);
  statusPanel3_ = new QLabel(this);
  statusPanel3_->setObjectName(QStringLiteral("StatusPanel3"));
  statusPanel3_->setFixedSize(95, 22);
  statusPanel3_->setAlignment(Qt::AlignCenter);
  statusBar()->addWidget(statusPanel1_);
  statusBar()->addWidget(statusPanel3_);
  statusMessage_ = new QLabel(this);
  statusMessage_->setObjectName(QStringLiteral("StatusMessage"));
  statusMessage_->setTextFormat(Qt::PlainText);  // it names the user's files
  // A long path is cut at the window's edge, never widening the window; its tip holds it whole.
  statusMessage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The stretch factor of 1 gives the message all the width the fixed panels leave.
  statusBar()->addWidget(statusMessage_, 1);
  statusBar()->setSizeGripEnabled(false);
  // Ties the labels to model fields here once; Refresh later brings their current values across.
  bindings_.Show(model_.StatusMessage, statusMessage_);
  bindings_.Show(model_.StatusPanel1, statusPanel1_);
  bindings_.Show(model_.StatusPanel3, statusPanel3_);
}

// Copies the model into the widgets and changes nothing in the model, so it can be called after
// any handler, even one that altered nothing.
void TForm1View::Refresh() {
  ShowTitle(*this, model_.Caption, model_.UnsavedChanges());
  bindings_.Refresh();
  // Reads the label back, so it must follow the bindings' refresh or the tip would show the
  // previous message.
  statusMessage_->setToolTip(statusMessage_->text());
  // The status bar's labels are styled by the style sheet, and Qt mixes no palette colour with one.
  statusPanel3_->setStyleSheet(QStringLiteral("color: %1;").arg(ToQColor(model_.StatusPanel3.colour).name()));
  // The recent projects are menu entries, not widgets, and show a path whose "&" is no mnemonic.
  for (int i = 0; i < TForm1::RecentCount; ++i) {
    recent_[i]->setText(MenuText(model_.HIS[i].caption));
    recent_[i]->setVisible(model_.HIS[i].visible);
  }
  // A link label is the shell's own control: TLink shows its target and hover colour.
  url_->setText(Q(model_.URL.caption));
  url_->URL = Q(model_.URL.URL);
  url_->HoverColor = ToQColor(model_.URL.HoverColor);
}

void TForm1View::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A show event comes again when the window is hidden and shown, but the start-up work may run
  // just once.
  if (shown_) return;
  shown_ = true;
  // After the window is on screen, so that a project opened now shows its wizard above it.
  QTimer::singleShot(0, this, &TForm1View::FormShow);
}

// Runs from the event loop after the first show. The timer flag is read after the model's handler,
// so the handler can still set it.
void TForm1View::FormShow() {
  model_.FormShow();
  Refresh();
  if (model_.Timer1Enabled) timer1_->start();
}

void TForm1View::closeEvent(QCloseEvent* event) {
  // The model answers whether the window may close; on false the event is ignored and the window
  // stays open.
  if (model_.FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
  // Needed in both cases, since the query may have changed the project's state, and with it the
  // title and status.
  Refresh();
}

}  // namespace fvx
