<p>The history of [%LEAGUE_NAME] is written here once the league has finished a season.</p>
