#include "MyApp.h"

#include "Widgets/Navigator.h"

#include <QVBoxLayout>

MyApp::MyApp(QWidget* parent) : QWidget(parent), m_navigator(new Navigator(this))
{
    setWindowTitle(QStringLiteral("Zentrova Student"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);
    resize(1280, 800);
}
