<h2>Manager Home: Options</h2>
<p>The "Manager Options" tab holds your manager's own settings. "Profile" changes his name and personal data; "Set Password" gives him a password, and "Use password for login" asks for it whenever a game is continued with him, so that in a game with several human managers nobody plays another's club.</p>
<p>"Go on Vacation" hands the club to the computer until "Return from Vacation" is chosen: lineups, roster moves and trades are then made for you. "Resign from Team" leaves the club; you keep your career and may apply for the jobs listed under "Check Job Openings".</p>
<p>"Commissioner Mode" gives your manager the commissioner's rights over the whole game, such as the player and coach editors and the schedule; "Set Commish Password" protects the mode with a password of its own.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
