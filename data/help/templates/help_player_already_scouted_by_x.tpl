<h2>Player Action 5000029</h2>
<p>This action is chosen from a player's action menu (a right click on his name). Before it is carried out the program asks for confirmation and checks that your manager may do it.</p>
