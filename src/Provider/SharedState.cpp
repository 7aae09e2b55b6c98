/*
 * Hands every shared state type to the registry in one function; an add<T>() call without an
 * argument leaves making the object to the registry, and HomeScreenProvider alone comes with its
 * own maker.
 */
#include "Provider/SharedState.h"

#include "Provider/AllAnalysisProvider.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/BlogListProvider.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/GetCartProvider.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/LiveLecturesProvider.h"
#include "Provider/MenueProveder.h"
#include "Provider/MenusProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/OrderDetailsProvider.h"
#include "Provider/OrderListProvider.h"
#include "Provider/ScoreTestResultProveder.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateAndCityProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Provider/TestSeriesProveder.h"
#include "Provider/VocabularyTestProvider.h"

// Makes 22 add calls, one for each type and none repeated.
void registerSharedState(StateRegistry& registry)
{
    registry.add<BlogListProvider>();
    registry.add<LiveLecturesProvider>();
    registry.add<LectureProveder>();
    registry.add<AllTestListProveder>();
    registry.add<CoursesDetailsProveder>();
    registry.add<TestSeriesProveder>();
    registry.add<GetCartProvider>();
    registry.add<OrderDetailsProvider>();
    registry.add<OrderListProvider>();
    registry.add<StartTestProveder>();
    // This maker sets homeModel to a default HomeModel and isLoading to false on the new object
    // before handing it over, so the home state starts empty and not busy.
    registry.add<HomeScreenProvider>([] {
        auto home = std::make_unique<HomeScreenProvider>();
        home->homeModel = HomeModel();
        home->isLoading = false;
        return home;
    });
    registry.add<StateAndCityProvider>();
    registry.add<NotificationsListProvider>();
    registry.add<MenusProveder>();
    registry.add<ScoreTestResultProveder>();
    registry.add<VocabularyTestProvider>();
    registry.add<SpeedMathTestProvider>();
    registry.add<MenueProveder>();
    registry.add<StudyMateralsProveder>();
    registry.add<SingleTestAnalysisProveder>();
    registry.add<AllAnalysisProvider>();
    registry.add<ExamQuestionAnswerProveder>();
}
