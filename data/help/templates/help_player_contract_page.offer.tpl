<h2>Contract Offer: Offer</h2>
<p>The "Contract Offer" tab: the offer your club makes to the player. Set the years, the salary of each year and the options and bonuses, and watch his mood, which reads from "Very Unhappy" and "Angry" to "Great" as the offer comes nearer to what he asks.</p>
<p>"Meet Demand" fills in what he asks for; "Submit Offer" sends the offer, which he answers on one of the coming days by a message in your inbox. A player who refuses to deal with your club says "The player refuses to negotiate with you." "Go to Player Profile" opens his player page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
