<h2>Database Information</h2>
<p>The "Database Info" page shows what the open game holds. Its "Database Details" say whether a game is loaded ("Database Status") and count its leagues, teams, ballparks, players, coaches, human managers and scheduled games.</p>
<p>The "Tools" menu exports the game's data for other programs: "Create SQL dump for MySQL" and "Create SQL dump for MS Access" write the game as an SQL dump, and "Export data to CSV files" writes its tables as CSV files into the league folder. Each has a "Configure" entry that chooses what its profile exports; "Open import/export folder" shows the game's import/export folder in the desktop's file manager. In a locked online league the tools ask for the commissioner password first.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
